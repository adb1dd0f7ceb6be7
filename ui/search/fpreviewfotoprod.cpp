#include "ui/search/fpreviewfotoprod.h"

#include "core/paths.h"
#include "data/dmcon.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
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

QImage fotoProduto(Attachment& att, const QString& codigo, const QString& pastaGed)
{
    if (codigo.trimmed().isEmpty())
        return {};
    QByteArray blob;
    Transaction tx(att, TxOptions::readOnlyCommitted());
    Statement q(tx, QStringLiteral("SELECT PRO_FOTO FROM PRODUTOS WHERE PRO_CODIGO = :PRO_CODIGO"));
    q.bind(QStringLiteral("PRO_CODIGO"), codigo);
    q.execute();
    if (q.fetch() && !q.isNull(0))
        blob = q.asBytes(0);
    q.close();
    tx.commit();
    return fotoProduto(codigo, blob, pastaGed);
}

TfPreviewFotoProd::TfPreviewFotoProd(const QImage& foto, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfPreviewFotoProd"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Foto"));
    imgFoto = new QLabel(this);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setScaledContents(true);  // stretched over the window
    imgFoto->setMinimumSize(320, 240);
    if (!foto.isNull())
        imgFoto->setPixmap(QPixmap::fromImage(foto));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgFoto, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);
    resize(520, 440);
}

bool TfPreviewFotoProd::temFoto() const
{
    return !imgFoto->pixmap().isNull();
}

void TfPreviewFotoProd::Executar(const QString& codigo)
{
    QImage foto;
    if (TdmCon::exists())
        foto = fotoProduto(dmCon().sqlCon(), codigo, dmCon().config().sCaminhoGed);
    TfPreviewFotoProd janela(foto, QApplication::activeWindow());
    janela.exec();
}
