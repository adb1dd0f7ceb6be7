#include "ui/search/fpreviewfotoprod.h"

#include "core/paths.h"
#include "data/dmcon.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

QImage fotoProduto(const QString& codigo, const QByteArray& foto, const QString& pastaGed)
{
    if (!foto.isEmpty())
        return QImage::fromData(foto, "JPG");
    if (pastaGed.isEmpty() || codigo.isEmpty())
        return {};
    for (const char* ext : {".BMP", ".JPG"}) {
        const QString path = Paths::resolve(pastaGed, QStringLiteral("PRODUTOS/") + codigo + QLatin1String(ext));
        if (QFileInfo::exists(path))
            return QImage(path);
    }
    return {};
}

TfPreviewFotoProd::TfPreviewFotoProd(const QImage& foto, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfPreviewFotoProd"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Foto"));
    imgFoto = new QLabel(this);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setAlignment(Qt::AlignCenter);
    if (!foto.isNull())
        imgFoto->setPixmap(QPixmap::fromImage(foto));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgFoto);
}

void TfPreviewFotoProd::Executar(const QString& codigo)
{
    QByteArray blob;
    QString ged;
    if (TdmCon::exists()) {
        ged = dmCon().config().sCaminhoGed;
        Transaction tx(dmCon().sqlCon(), TxOptions::readOnlyCommitted());
        Statement q(tx, QStringLiteral("SELECT PRO_FOTO FROM PRODUTOS WHERE PRO_CODIGO = :PRO_CODIGO"));
        q.bind(QStringLiteral("PRO_CODIGO"), codigo);
        q.execute();
        if (q.fetch() && !q.isNull(0))
            blob = q.asBytes(0);
    }
    TfPreviewFotoProd janela(fotoProduto(codigo, blob, ged), QApplication::activeWindow());
    janela.exec();
}
