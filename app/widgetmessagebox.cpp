#include "app/widgetmessagebox.h"

#include <QMessageBox>

WidgetMessageBox::WidgetMessageBox()
{
    installSystemMessageBox(this);
}

WidgetMessageBox::~WidgetMessageBox()
{
    installSystemMessageBox(nullptr);
}

void WidgetMessageBox::show(Icon icon, const QString& caption, const QString& text)
{
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                   QMessageBox::Warning, QMessageBox::Critical};
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));  // texts keep the Windows line breaks
    QMessageBox box(kIcons[int(icon)], caption, shown, QMessageBox::Ok);
    box.exec();
}
