#include "app/aplicacao.h"

#include "app/fprincipal.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    instalaTraducoesQt();
}

bool Aplicacao::notify(QObject* receiver, QEvent* event)
{
    bool tratado = false;
    TfPrincipal::ExecutaProtegido([&] { tratado = QApplication::notify(receiver, event); });
    return tratado;
}

QTranslator* instalaTraducoesQt()
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    auto* traducao = new QTranslator(QCoreApplication::instance());
    if (!traducao->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return nullptr;
    }
    QCoreApplication::installTranslator(traducao);
    return traducao;
}
