#include "reports/fr_fich.h"

namespace {

QFont fonteFicha(qreal pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// An A4 portrait page with 10 mm margins; its usable width.
qreal pagina(BandReport& r)
{
    r.page.size = QPageSize(QPageSize::A4);
    r.page.orientation = QPageLayout::Portrait;
    r.page.margins = QMarginsF(10, 10, 10, 10);
    return r.page.paperSizeMm().width() - 20;
}

ReportItem* rotulo(ReportBand* b, const QString& nome, const QRectF& r, const QString& texto, qreal pontos = 8,
                   bool negrito = false)
{
    ReportItem* i = b->addLabel(nome, r, texto);
    i->font = fonteFicha(pontos, negrito);
    return i;
}

}  // namespace

TfR_Fich02::TfR_Fich02(ReportDataSource& cdsClie) : qrR_Fich(QStringLiteral("qrR_Fich"))
{
    BandReport& r = qrR_Fich;
    r.dataSource = &cdsClie;
    r.title = QStringLiteral("FICHA CADASTRAL DO CLIENTE");
    const qreal largura = pagina(r);
    ReportBand* topo = r.addBand(BandKind::PageHeader, QStringLiteral("QRBand1"), 26);
    qrLoja = rotulo(topo, QStringLiteral("qrLoja"), QRectF(0, 1, largura, 5), QStringLiteral(" "), 10, true);
    qrEndereco = rotulo(topo, QStringLiteral("qrEndereco"), QRectF(0, 7, largura, 5), QStringLiteral(" "));
    qrFones = rotulo(topo, QStringLiteral("qrFones"), QRectF(0, 12, largura, 5), QStringLiteral(" "));
    ReportItem* titulo = rotulo(topo, QStringLiteral("QRLabel1"), QRectF(0, 18, largura, 6),
                                QStringLiteral("FICHA CADASTRAL DO CLIENTE"), 11, true);
    titulo->alignment = Qt::AlignHCenter;

    ReportBand* d = r.addBand(BandKind::Detail, QStringLiteral("QRBand2"), 90);
    const std::pair<const char*, const char*> campos[] = {
        {"Código:", "CLI_CODIGO"},       {"Nome:", "CLI_NOME"},           {"CPF/CNPJ:", "CLI_CPF_CNPJ"},
        {"RG/IE:", "CLI_IDENTIDADE"},    {"Nascimento:", "CLI_DATANASC"}, {"Endereço:", "CLI_ENDERECO"},
        {"Número:", "CLI_NUMERO"},       {"Bairro:", "CLI_BAIRRO"},       {"CEP:", "CLI_CEP"},
        {"UF:", "CLI_UF"},               {"Telefone:", "CLI_FONE"},       {"Celular:", "CLI_CELULAR"},
        {"E-mail:", "CLI_EMAIL"},        {"Mãe:", "CLI_MAE"},             {"Pai:", "CLI_PAI"},
    };
    qreal y = 2;
    int n = 0;
    for (const auto& [texto, campo] : campos) {
        rotulo(d, QStringLiteral("QRLabel%1").arg(10 + n), QRectF(0, y, 28, 4.5), QString::fromUtf8(texto), 8, true);
        d->addDataText(QStringLiteral("QRDBText%1").arg(++n), QRectF(30, y, largura - 30, 4.5),
                       QString::fromLatin1(campo))
            ->font = fonteFicha(8);
        y += 5;
    }
    rotulo(d, QStringLiteral("QRLabel30"), QRectF(0, y + 2, 28, 4.5), QStringLiteral("Fiador:"), 8, true);
    qrFiador = rotulo(d, QStringLiteral("qrFiador"), QRectF(30, y + 2, largura - 30, 4.5), QStringLiteral(" "));
    qrEnderecoFiador =
        rotulo(d, QStringLiteral("qrEnderecoFiador"), QRectF(30, y + 7, largura - 30, 4.5), QStringLiteral(" "));
}

TfR_Fich07::TfR_Fich07(ReportDataSource& cdsHisc) : qrR_Fich(QStringLiteral("qrR_Fich"))
{
    BandReport& r = qrR_Fich;
    r.dataSource = &cdsHisc;
    r.title = QStringLiteral("HISTÓRICO DO CLIENTE");
    const qreal largura = pagina(r);
    ReportBand* topo = r.addBand(BandKind::PageHeader, QStringLiteral("QRBand1"), 22);
    qrLoja = rotulo(topo, QStringLiteral("qrLoja"), QRectF(0, 1, largura, 5), QStringLiteral(" "), 10, true);
    ReportItem* titulo = rotulo(topo, QStringLiteral("QRLabel1"), QRectF(0, 7, largura, 6),
                                QStringLiteral("HISTÓRICO DO CLIENTE"), 11, true);
    titulo->alignment = Qt::AlignHCenter;
    qrCliente = rotulo(topo, QStringLiteral("qrCliente"), QRectF(0, 14, largura, 5), QStringLiteral(" "), 9, true);
    ReportBand* d = r.addBand(BandKind::Detail, QStringLiteral("QRBand2"), 5);
    d->shadeAlternateRows = true;
    d->addDataText(QStringLiteral("QRDBText1"), QRectF(1, 0.5, 90, 4), QStringLiteral("HCL_DESCRICAO"))->font = fonteFicha(8);
    ReportItem* valor = d->addDataText(QStringLiteral("QRDBText2"), QRectF(95, 0.5, 60, 4), QStringLiteral("HCL_VALOR"));
    valor->font = fonteFicha(8);
    valor->alignment = Qt::AlignRight;
}

TfR_Lgpd01::TfR_Lgpd01(ReportDataSource& cdsClie) : qrR_Lgpd(QStringLiteral("qrR_Lgpd"))
{
    BandReport& r = qrR_Lgpd;
    r.dataSource = &cdsClie;
    r.title = QStringLiteral("TERMO DE CONSENTIMENTO - LGPD");
    const qreal largura = pagina(r);
    ReportBand* topo = r.addBand(BandKind::PageHeader, QStringLiteral("QRBand1"), 20);
    qrLoja = rotulo(topo, QStringLiteral("qrLoja"), QRectF(0, 1, largura, 5), QStringLiteral(" "), 10, true);
    ReportItem* titulo =
        rotulo(topo, QStringLiteral("QRLabel1"), QRectF(0, 9, largura, 6),
               QStringLiteral("TERMO DE CONSENTIMENTO PARA TRATAMENTO DE DADOS PESSOAIS"), 11, true);
    titulo->alignment = Qt::AlignHCenter;
    ReportBand* d = r.addBand(BandKind::Detail, QStringLiteral("QRBand2"), 110);
    rotulo(d, QStringLiteral("QRLabel2"), QRectF(0, 2, 30, 5), QStringLiteral("Titular:"), 9, true);
    d->addDataText(QStringLiteral("QRDBText1"), QRectF(30, 2, largura - 30, 5), QStringLiteral("CLI_NOME"))->font =
        fonteFicha(9);
    rotulo(d, QStringLiteral("QRLabel3"), QRectF(0, 8, 30, 5), QStringLiteral("CPF/CNPJ:"), 9, true);
    d->addDataText(QStringLiteral("QRDBText2"), QRectF(30, 8, 60, 5), QStringLiteral("CLI_CPF_CNPJ"))->font = fonteFicha(9);
    ReportItem* texto = d->addMemo(
        QStringLiteral("QRMemo1"), QRectF(0, 16, largura, 60),
        QStringLiteral("Nos termos da Lei nº 13.709/2018 (Lei Geral de Proteção de Dados Pessoais), o titular acima "
                       "autoriza a empresa a tratar os seus dados pessoais (nome, documentos, endereço, telefones, "
                       "e-mail e histórico de compras) para o cadastro, a venda, a entrega, a cobrança, a emissão de "
                       "documentos fiscais e o contato sobre os seus pedidos. Os dados não são vendidos nem cedidos a "
                       "terceiros fora dessas finalidades e o titular pode, a qualquer tempo, pedir o acesso, a "
                       "correção ou a eliminação dos seus dados e revogar este consentimento."));
    texto->font = fonteFicha(9);
    texto->wordWrap = true;
    d->addShape(QStringLiteral("QRShape1"), QRectF(40, 95, largura - 80, 1), ShapeKind::HorizontalLine);
    ReportItem* assinatura =
        rotulo(d, QStringLiteral("QRLabel4"), QRectF(40, 97, largura - 80, 5), QStringLiteral("Assinatura do titular"));
    assinatura->alignment = Qt::AlignHCenter;
}
