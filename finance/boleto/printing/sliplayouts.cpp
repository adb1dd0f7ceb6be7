#include "finance/boleto/printing/sliplayouts.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/reportband.h"
#include "reports/engine/reportitem.h"
#include "reports/engine/textshaper.h"

SlipReport::SlipReport() = default;
SlipReport::~SlipReport() = default;
SlipReport::SlipReport(SlipReport&&) noexcept = default;

namespace {

// A single-line text wider than its box takes a smaller type, down to 4 pt, so that it neither
// runs into its neighbour nor loses characters.
void caberNaCaixa(TextShaper& medidor, ReportItem& item, qreal pontos)
{
    QFont f = item.font;
    f.setPointSizeF(pontos);
    if (!item.wordWrap && !item.caption.isEmpty()) {
        const qreal largura = item.rect.width() - 0.2;
        while (pontos > 4 && medidor.widthMm(f, item.caption) > largura) {
            pontos -= 0.25;
            f.setPointSizeF(pontos);
        }
    }
    item.font = f;
}

enum Estilo {
    Normal = 0,
    Negrito = 1,
    Direita = 2,
    Grande = 4,       // 11 pt
    Multilinha = 8,
    Centro = 16,
    Pequeno = 32,     // 5 pt
    Mono = 64,
    Enorme = 128,     // 15 pt, the bank code
};

// Sizes in mm; one band's drawing. A text that starts with '=' prints the value of that name.
class Desenho {
public:
    Desenho(SlipReport& r, ReportBand* band) : m_r(r), m_band(band) {}
    ReportBand* band() const { return m_band; }

    ReportItem* texto(qreal x, qreal y, qreal w, qreal h, const QString& texto, int estilo = Normal, qreal pt = 0)
    {
        const QString nome = QStringLiteral("t%1").arg(++m_seq);
        ReportItem* item = m_band->addLabel(nome, QRectF(x, y, w, h), texto.startsWith(u'=') ? QString() : texto);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(pt > 0 ? pt : (estilo & Enorme) ? 15 : (estilo & Grande) ? 11 : (estilo & Pequeno) ? 5 : 8);
        f.setBold(estilo & Negrito);
        if (estilo & Mono)
            f.setFamily(QStringLiteral("Courier New"));
        item->font = f;
        item->alignment = (estilo & Direita) ? Qt::AlignRight : (estilo & Centro) ? Qt::AlignHCenter : Qt::AlignLeft;
        item->wordWrap = estilo & Multilinha;
        if (texto.startsWith(u'='))
            m_r.bindings.push_back({item, texto.mid(1), SlipReport::Binding::Text, f.pointSizeF()});
        else
            caberNaCaixa(*m_r.medidor, *item, f.pointSizeF());
        return item;
    }

    // A framed box: a small caption at its top, the value under it.
    ReportItem* caixa(qreal x, qreal y, qreal w, qreal h, const QString& legenda, const QString& valor = QString(),
                      int estilo = Normal)
    {
        ReportItem* quadro = m_band->addShape(QStringLiteral("q%1").arg(++m_seq), QRectF(x, y, w, h), ShapeKind::Rectangle);
        quadro->penWidth = 0.2;
        texto(x + 0.7, y + 0.2, w - 1.4, 2.4, legenda, Normal, 5.5);
        if (valor.isEmpty())
            return nullptr;
        return texto(x + 0.7, y + 2.6, w - 1.4, h - 2.8, valor, estilo | ((estilo & Multilinha) ? 0 : 0));
    }

    void logoBanco(qreal x, qreal y, qreal w, qreal h)
    {
        ReportItem* img = m_band->addImage(QStringLiteral("logo%1").arg(++m_seq), QRectF(x, y, w, h));
        img->imageFit = ImageFit::KeepAspect;
        m_r.bindings.push_back({img, QString(), SlipReport::Binding::LogoBanco});
    }

    void logoEmpresa(qreal x, qreal y, qreal w, qreal h)
    {
        ReportItem* img = m_band->addImage(QStringLiteral("empresa%1").arg(++m_seq), QRectF(x, y, w, h));
        img->imageFit = ImageFit::KeepAspect;
        m_r.bindings.push_back({img, QString(), SlipReport::Binding::LogoEmpresa});
    }

    // The bank's header: logo, bank code between bars, and the digitable line or a caption in
    // the rest of the width (a narrow slip gets a narrower logo).
    void cabecalho(qreal x, qreal y, qreal w, const QString& direita, int estiloDireita = Direita | Negrito)
    {
        const qreal logo = w < 170 ? 28 : 36;
        logoBanco(x, y, logo, 8);
        ReportItem* codigo = texto(x + logo + 1, y + 1.5, 19, 7, QStringLiteral("=codigoBanco"), Negrito | Enorme | Centro);
        codigo->frame.left = codigo->frame.right = true;
        texto(x + logo + 21, y + 2.5, w - logo - 21, 6, direita, estiloDireita, 10);
        linha(x, y + 8.8, w);
    }

    void linha(qreal x, qreal y, qreal w)
    {
        m_band->addShape(QStringLiteral("l%1").arg(++m_seq), QRectF(x, y, w, 0.3), ShapeKind::HorizontalLine);
    }

    // The dotted cut line with the scissors mark at its right end.
    void corte(qreal x, qreal y, qreal w)
    {
        texto(x, y, w - 4, 3, QString(int((w - 4) / 0.7), u'-'), Normal, 6);   // a few too many: they shrink to the width
        texto(x + w - 4, y - 0.5, 4, 3.5, QStringLiteral("\u2702"), Normal, 8);
    }

    // Interleaved 2 of 5 with the banks' narrow bar of 0.254 mm and wide bars three times it:
    // 44 digits take 103 mm.
    static constexpr qreal kLarguraBarras = 104;
    void codigoBarras(qreal x, qreal y, qreal h)
    {
        ReportItem* b = m_band->addBarcode(QStringLiteral("barras%1").arg(++m_seq), QRectF(x, y, kLarguraBarras, h),
                                           BarcodeSymbology::Interleaved2of5);
        b->moduleWidth = 0.254;
        m_r.bindings.push_back({b, QStringLiteral("codigoBarras"), SlipReport::Binding::Barcode});
    }

    void qr(qreal x, qreal y, qreal lado)
    {
        ReportItem* q = m_band->addQrCode(QStringLiteral("qr%1").arg(++m_seq), QRectF(x, y, lado, lado));
        m_r.bindings.push_back({q, QStringLiteral("pixEmv"), SlipReport::Binding::Qr});
    }

private:
    SlipReport& m_r;
    ReportBand* m_band;
    int m_seq = 0;
};

// What differs between the clearing slips of the layouts.
struct Ficha {
    QString beneficiarioEndereco = QStringLiteral("=beneficiarioEndereco");
    QString codigoCedenteLegenda = QStringLiteral("Agência / Código Beneficiário");
    QString carteira = QStringLiteral("=carteira");
    QString especieLegenda = QStringLiteral("Espécie Moeda");
    QString especie = QStringLiteral("=moeda");
    QString aceite = QStringLiteral("=aceite");
    QString processamento = QStringLiteral("=dataProcessamento");
    QString vencimento = QStringLiteral("=vencimento");
    QString valor = QStringLiteral("=valorOuVazio");
    QString instrucoesLegenda = QStringLiteral("Instruções (Texto de responsabilidade do beneficiário.)");
    QStringList direita = {QStringLiteral("( - ) Desconto"), QStringLiteral("( - ) Outras Deducoes / Abatimento"),
                           QStringLiteral("( + ) Mora / Multa / Juros"), QStringLiteral("( + ) Outros Acrescimos"),
                           QStringLiteral("( = ) Valor Cobrado")};
    QString pagadorEndereco = QStringLiteral("=pagadorEndereco");
    QString documentoLegenda = QStringLiteral("CPF / CNPJ");
    QString avalista = QStringLiteral("=avalista");
    QString avalistaEndereco = QStringLiteral("=avalistaEndereco");   // empty: the guarantor takes one line
    bool cip = false;
    bool qr = true;
    qreal qrLado = 22;
    qreal colunaDireita = 45;   // mm
};

// Rows 1 to 8 of a clearing slip from `y`, `w` wide; returns the height used. Every text keeps
// to its own box: row 3's columns are as wide as their captions need.
qreal fichaCompensacao(Desenho& d, qreal x, qreal y, qreal w, const Ficha& f, bool comCabecalho = true)
{
    const qreal dw = f.colunaDireita;
    const qreal direitaX = x + w - dw;
    const qreal esquerdaW = w - dw;
    qreal yy = y;
    if (comCabecalho) {
        d.cabecalho(x, yy, w, QStringLiteral("=linhaDigitavel"));
        yy += 9.5;
    }
    d.caixa(x, yy, esquerdaW, 7, QStringLiteral("Local de Pagamento"), QStringLiteral("=localPagamento"));
    d.caixa(direitaX, yy, dw, 7, QStringLiteral("Vencimento"), f.vencimento, Negrito | Direita);
    yy += 7;
    d.caixa(x, yy, esquerdaW, 9, QStringLiteral("Beneficiário"), QStringLiteral("=beneficiario"));
    d.texto(x + 0.7, yy + 5.8, esquerdaW - 1.4, 3, f.beneficiarioEndereco, Normal, 6);
    d.caixa(direitaX, yy, dw, 9, f.codigoCedenteLegenda, QStringLiteral("=codigoCedente"), Direita);
    yy += 9;
    const qreal partes[] = {0.19, 0.24, 0.15, 0.12, 0.30};
    const QString legendas[] = {QStringLiteral("Data do Documento"), QStringLiteral("Número do Documento"),
                                QStringLiteral("Espécie Doc."), QStringLiteral("Aceite"),
                                QStringLiteral("Data do Processamento")};
    const QString valores[] = {QStringLiteral("=dataDocumento"), QStringLiteral("=numeroDocumento"),
                               QStringLiteral("=especieDoc"), f.aceite, f.processamento};
    qreal cx = x;
    for (int i = 0; i < 5; ++i) {
        const qreal cw = i == 4 ? x + esquerdaW - cx : esquerdaW * partes[i];
        d.caixa(cx, yy, cw, 7, legendas[i], valores[i]);
        cx += cw;
    }
    d.caixa(direitaX, yy, dw, 7, QStringLiteral("Nosso Número"), QStringLiteral("=nossoNumero"), Direita);
    yy += 7;
    const qreal c6 = esquerdaW / 6;
    d.caixa(x, yy, c6, 7, QStringLiteral("Uso do Banco"), QStringLiteral("=usoBanco"));
    if (f.cip)
        d.caixa(x + c6, yy, c6, 7, QStringLiteral("CIP"), QStringLiteral("=cip"));
    d.caixa(x + (f.cip ? 2 : 1) * c6, yy, f.cip ? c6 : 2 * c6, 7, QStringLiteral("Carteira"), f.carteira);
    d.caixa(x + 3 * c6, yy, c6, 7, f.especieLegenda, f.especie);
    d.caixa(x + 4 * c6, yy, c6, 7, QStringLiteral("Quantidade"));
    d.caixa(x + 5 * c6, yy, c6, 7, QStringLiteral("Valor"));
    d.caixa(direitaX, yy, dw, 7, QStringLiteral("( = ) Valor do Documento"), f.valor, Negrito | Direita);
    yy += 7;
    const qreal instrucoesH = 7.0 * qreal(f.direita.size());
    d.caixa(x, yy, esquerdaW, instrucoesH, f.instrucoesLegenda, QStringLiteral("=instrucoes"), Multilinha);
    if (f.qr)
        d.qr(x + esquerdaW - f.qrLado - 1, yy + 1, f.qrLado);
    for (int i = 0; i < f.direita.size(); ++i)
        d.caixa(direitaX, yy + 7 * i, dw, 7, f.direita[i]);
    yy += instrucoesH;
    d.caixa(x, yy, esquerdaW, 10, QStringLiteral("Pagador"), QStringLiteral("=pagadorNome"));
    d.texto(x + 0.7, yy + 6.2, esquerdaW - 1.4, 3.3, f.pagadorEndereco, Normal, 6.5);
    d.caixa(direitaX, yy, dw, 10, f.documentoLegenda, QStringLiteral("=pagadorDocumento"), Direita);
    yy += 10;
    if (f.avalistaEndereco.isEmpty()) {
        d.caixa(x, yy, esquerdaW, 7, QStringLiteral("Beneficiário Final:"), f.avalista);
        d.caixa(direitaX, yy, dw, 7, QStringLiteral("Código de Baixa"));
        yy += 7.5;
    } else {
        ReportItem* avalista = d.caixa(x, yy, esquerdaW, 8.5, QStringLiteral("Beneficiário Final:"), f.avalista);
        if (avalista)
            avalista->rect.setHeight(3.2);   // one line above the address
        d.texto(x + 0.7, yy + 5.9, esquerdaW - 1.4, 2.6, f.avalistaEndereco, Normal, 6);
        d.caixa(direitaX, yy, dw, 8.5, QStringLiteral("Código de Baixa"));
        yy += 9;
    }
    // The barcode keeps to the left part, the authentication caption to the right column.
    const qreal margemBarras = qBound(0.5, esquerdaW - Desenho::kLarguraBarras, 5.0);
    d.codigoBarras(x + margemBarras, yy, 13);
    d.texto(direitaX, yy, dw, 3, QStringLiteral("Autenticação Mecânica - Ficha de Compensação"), Direita, 6.5);
    yy += 13.5;
    return yy - y;
}

// The first band of a slip is the detail; the others chain after it as children, so every
// slip prints all of them in order.
ReportBand* detalhe(SlipReport& r, const QString& nome, qreal altura)
{
    if (r.report->bands().empty())
        return r.report->addBand(BandKind::Detail, nome, altura);
    return r.report->addChild(r.report->bands().back().get(), nome, altura);
}

const QStringList kMotivos = {QStringLiteral("[   ] Mudou-se"), QStringLiteral("[   ] Recusado"),
                              QStringLiteral("[   ] Desconhecido"), QStringLiteral("[   ] Ausente"),
                              QStringLiteral("[   ] Não procurado"), QStringLiteral("[   ] Falecido"),
                              QStringLiteral("[   ] Não existe nº. indicado"), QStringLiteral("[   ] Endereço insuficiente"),
                              QStringLiteral("[   ] Outros (anotar no verso)")};

void motivos(Desenho& d, qreal x, qreal y, qreal w, const QString& titulo, int colunas)
{
    d.texto(x, y, w, 3, titulo, Negrito, 6.5);
    const int porColuna = (int(kMotivos.size()) + colunas - 1) / colunas;
    for (int i = 0; i < kMotivos.size(); ++i)
        d.texto(x + (w / colunas) * (i / porColuna), y + 3.5 + 3.2 * (i % porColuna), w / colunas, 3, kMotivos[i], Normal, 6);
}

// The standard slip, its delivery receipts and its PIX band.
void layoutBoleto(SlipReport& r, TVIRuBolLayOut layout, bool cip)
{
    const qreal w = 190;
    bool primeira = true;
    auto nova = [&](const QString& nome, qreal h) {
        ReportBand* b = detalhe(r, nome, h);
        b->forceNewPage = primeira;   // one slip per page
        primeira = false;
        return b;
    };
    if (layout == TVIRuBolLayOut::lPadraoEntrega2) {
        Desenho d(r, nova(QStringLiteral("rlbndComprovanteEntrega2"), 54));
        d.logoBanco(0, 0, 36, 8);
        d.texto(38, 1.5, 20, 7, QStringLiteral("=codigoBanco"), Negrito | Enorme | Centro);
        d.texto(60, 0, 130, 3, QStringLiteral("Comprovante de Entrega"), Direita, 6.5);
        d.texto(60, 3.5, 130, 5, QStringLiteral("=linhaDigitavel"), Direita | Negrito | Grande);
        d.caixa(0, 9, 90, 10, QStringLiteral("Beneficiário"), QStringLiteral("=beneficiario"));
        d.texto(0.7, 15, 88, 3, QStringLiteral("=beneficiarioEnderecoEntrega"), Normal, 6);
        motivos(d, 91, 9, 54, QStringLiteral("Motivo de nao entrega. (Para uso da empresa entregadora)"), 2);
        const QStringList direita = {QStringLiteral("Vencimento"), QStringLiteral("Nosso Número"),
                                     QStringLiteral("Valor do Documento"), QStringLiteral("( - ) Desconto / Abatimento"),
                                     QStringLiteral("( + ) Mora / Multa / Juros"), QStringLiteral("( + ) Outros Acrescimos"),
                                     QStringLiteral("( = ) Valor Cobrado")};
        const QStringList valores = {QStringLiteral("=vencimento"), QStringLiteral("=nossoNumero"), QStringLiteral("=valor")};
        for (int i = 0; i < direita.size(); ++i)
            d.caixa(145, 9 + 5.8 * i, 45, 5.8, direita[i], valores.value(i), i != 1 ? (Negrito | Direita) : Direita);
        d.caixa(0, 19, 90, 10, QStringLiteral("Pagador"), QStringLiteral("=pagadorEntrega2"));
        d.texto(0.7, 25, 88, 3, QStringLiteral("=pagadorEndereco"), Normal, 6);
        const qreal c = 145.0 / 5;
        d.caixa(0, 40, c, 7, QStringLiteral("Data do Documento"), QStringLiteral("=dataDocumento"));
        d.caixa(c, 40, c, 7, QStringLiteral("Número do Documento"), QStringLiteral("=numeroDocumento"));
        d.caixa(2 * c, 40, c, 7, QStringLiteral("Espécie"), QStringLiteral("R$"));
        d.caixa(3 * c, 40, c, 7, QStringLiteral("Agencia / Codigo Beneficiário"), QStringLiteral("=codigoCedente"));
        d.caixa(4 * c, 40, c, 7, QStringLiteral("Data do Processamento"), QStringLiteral("=dataProcessamento"), Negrito);
        d.texto(0, 47.5, 25, 3, QStringLiteral("Recebemos o Titulo "), Normal, 6.5);
        d.texto(25, 47.5, 54, 3, QStringLiteral("com as características acima"), Negrito, 6.5);
        d.texto(80, 47.5, 20, 3, QStringLiteral("Data"), Negrito, 6.5);
        d.texto(105, 47.5, 30, 3, QStringLiteral("Assinatura"), Negrito, 6.5);
        d.corte(0, 51, w);
    }
    if (layout == TVIRuBolLayOut::lPadraoPIX) {
        Desenho d(r, nova(QStringLiteral("RLBandPix"), 53));
        d.texto(0, 0, 120, 5, QStringLiteral("=beneficiarioNome"), Negrito | Grande);
        d.texto(120, 0, 70, 5, QStringLiteral("=beneficiarioDocumento"), Negrito | Direita | Grande);
        d.texto(0, 5.5, 190, 4, QStringLiteral("=beneficiarioEnderecoPix"), Normal, 7);
        d.qr(80, 11, 23);
        d.texto(110, 14, 80, 4, QStringLiteral("Valor do Documento"), Negrito, 8);
        d.texto(110, 19, 80, 8, QStringLiteral("=valorPix"), Negrito, 16);
        d.texto(0, 36, 190, 4, QStringLiteral("Pague esta cobrança com PIX"), Negrito, 8);
        d.texto(0, 40.5, 190, 9, QStringLiteral("=pixEmv"), Multilinha, 5.5);
        d.corte(0, 50, w);
    }
    if (layout == TVIRuBolLayOut::lPadraoEntrega) {
        Desenho d(r, nova(QStringLiteral("RLBand4"), 54));
        d.cabecalho(0, 0, w, QStringLiteral("Comprovante de Entrega"), Direita | Negrito);
        d.logoEmpresa(170, 0, 20, 8);
        d.caixa(0, 9.5, 80, 7, QStringLiteral("Beneficiário"), QStringLiteral("=beneficiario"));
        d.caixa(80, 9.5, 40, 7, QStringLiteral("Agencia / Codigo Beneficiário"), QStringLiteral("=codigoCedente"));
        d.caixa(0, 16.5, 80, 7, QStringLiteral("Pagador"), QStringLiteral("=pagadorNome"), Negrito);
        d.caixa(80, 16.5, 40, 7, QStringLiteral("Nosso Número"), QStringLiteral("=nossoNumero"));
        d.caixa(0, 23.5, 30, 7, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito);
        d.caixa(30, 23.5, 40, 7, QStringLiteral("Número do Documento"), QStringLiteral("=numeroDocumento"), Negrito);
        d.caixa(70, 23.5, 15, 7, QStringLiteral("Espécie"), QStringLiteral("R$"), Negrito);
        d.caixa(85, 23.5, 35, 7, QStringLiteral("Valor do Documento"), QStringLiteral("=valor"), Negrito);
        motivos(d, 122, 9.5, 68, QStringLiteral("Motivo de nao entrega. (Para uso da empresa entregadora)"), 3);
        d.texto(0, 31.5, 25, 3, QStringLiteral("Recebemos o Titulo "), Normal, 6.5);
        d.texto(25, 31.5, 60, 3, QStringLiteral("com as características acima"), Negrito, 6.5);
        d.texto(0, 36, 30, 3, QStringLiteral("Data"), Negrito, 6.5);
        d.texto(35, 36, 50, 3, QStringLiteral("Assinatura"), Negrito, 6.5);
        d.texto(122, 36, 30, 3, QStringLiteral("Data"), Negrito, 6.5);
        d.texto(155, 36, 35, 3, QStringLiteral("Assinatura"), Negrito, 6.5);
        d.caixa(0, 41, 145, 7, QStringLiteral("Local de Pagamento"), QStringLiteral("=localPagamento"), Negrito);
        d.caixa(145, 41, 45, 7, QStringLiteral("Data do Processamento"), QStringLiteral("=dataProcessamento"), Negrito);
        d.corte(0, 50, w);
    }
    {
        Desenho d(r, nova(QStringLiteral("RLBand1"), 112));
        d.cabecalho(0, 0, w, QStringLiteral("Recibo do Pagador"), Direita | Negrito | Grande);
        Ficha f;
        f.qr = false;
        f.especieLegenda = QStringLiteral("Especie");
        qreal y = 9.5;
        d.caixa(0, y, 145, 7, QStringLiteral("Local de Pagamento"), QStringLiteral("=localPagamento"), Multilinha);
        d.caixa(145, y, 45, 7, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito | Direita);
        y += 7;
        d.caixa(0, y, 145, 9, QStringLiteral("Beneficiário"), QStringLiteral("=beneficiario"));
        d.texto(0.7, y + 5.8, 143.6, 3, QStringLiteral("=beneficiarioEndereco"), Normal, 6);
        d.caixa(145, y, 45, 9, QStringLiteral("Agência / Código Beneficiário"), QStringLiteral("=codigoCedente"), Direita);
        y += 9;
        const qreal c = 145.0 / 5;
        d.caixa(0, y, c, 7, QStringLiteral("Data do Documento"), QStringLiteral("=dataDocumento"));
        d.caixa(c, y, c, 7, QStringLiteral("Numero do Documento"), QStringLiteral("=numeroDocumento"));
        d.caixa(2 * c, y, c, 7, QStringLiteral("Especie Doc."), QStringLiteral("=especieDoc"));
        d.caixa(3 * c, y, c, 7, QStringLiteral("Aceite"), QStringLiteral("=aceite"));
        d.caixa(4 * c, y, c, 7, QStringLiteral("Data do Processamento"), QStringLiteral("=dataProcessamento"));
        d.caixa(145, y, 45, 7, QStringLiteral("Nosso Número"), QStringLiteral("=nossoNumero"), Direita);
        y += 7;
        d.caixa(0, y, c, 7, QStringLiteral("Uso do Banco"), QStringLiteral("=usoBanco"));
        d.caixa(c, y, c, 7, QStringLiteral("Carteira"), QStringLiteral("=carteira"));
        d.caixa(2 * c, y, c, 7, QStringLiteral("Especie"), QStringLiteral("=moeda"));
        d.caixa(3 * c, y, c, 7, QStringLiteral("Quantidade"));
        d.caixa(4 * c, y, c, 7, QStringLiteral("Valor"));
        d.caixa(145, y, 45, 7, QStringLiteral("( = ) Valor do Documento"), QStringLiteral("=valorOuVazio"), Negrito | Direita);
        y += 7;
        d.caixa(0, y, 145, 35, f.instrucoesLegenda, QStringLiteral("=instrucoes"), Multilinha);
        for (int i = 0; i < f.direita.size(); ++i)
            d.caixa(145, y + 7 * i, 45, 7, f.direita[i]);
        y += 35;
        d.caixa(0, y, 145, 10, QStringLiteral("Pagador:"), QStringLiteral("=pagadorNome"));
        d.texto(0.7, y + 6, 143.6, 3.5, QStringLiteral("=pagadorEndereco"), Normal, 6.5);
        d.caixa(145, y, 45, 10, QStringLiteral("CPF / CNPJ"), QStringLiteral("=pagadorDocumento"), Direita);
        y += 10;
        d.caixa(0, y, 145, 8, QStringLiteral("Beneficiário Final:"), QStringLiteral("=avalista"));
        d.texto(0.7, y + 5.3, 143.6, 2.7, QStringLiteral("=avalistaEndereco"), Normal, 6);
        d.caixa(145, y, 45, 8, QStringLiteral("Código de Baixa"));
        y += 8.5;
        d.texto(0, y, 140, 10, QStringLiteral("=orientacoes"), Multilinha | Centro, 6);
        d.texto(145, y, 45, 3, QStringLiteral("Autenticação Mecânica"), Direita, 6.5);
        d.texto(0, 105, 120, 2.5, QStringLiteral("=softwareHouse"), Pequeno);
        d.corte(0, 108, w);
    }
    {
        Desenho d(r, nova(QStringLiteral("RLBand2"), 109));
        Ficha f;
        f.cip = cip;
        f.qr = layout != TVIRuBolLayOut::lPadraoPIX;
        fichaCompensacao(d, 0, 0, w, f);
    }
}

void carne(SlipReport& r, bool cip)
{
    ReportBand* band = detalhe(r, QStringLiteral("RLBand3"), 92);
    Desenho d(r, band);
    // Stub for the payer at the left.
    d.logoBanco(0, 0, 36, 7);
    d.caixa(0, 7.5, 18, 7, QStringLiteral("Parcela"), QStringLiteral("=parcela"));
    d.caixa(18, 7.5, 19, 7, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito);
    d.caixa(0, 14.5, 37, 7, QStringLiteral("Agência / Código Beneficiário"), QStringLiteral("=codigoCedente"));
    d.caixa(0, 21.5, 18, 6, QStringLiteral("Espécie"), QStringLiteral("R$"));
    d.caixa(18, 21.5, 19, 6, QStringLiteral("Quantidade"));
    d.caixa(0, 27.5, 37, 6, QStringLiteral("( = ) Valor do Documento"), QStringLiteral("=valor"), Negrito);
    d.caixa(0, 33.5, 37, 5, QStringLiteral("( - ) Desconto / Abatimento"));
    d.caixa(0, 38.5, 37, 5, QStringLiteral("( + ) Mora / Multa"));
    d.caixa(0, 43.5, 37, 5, QStringLiteral("( = ) Valor Cobrado"));
    d.caixa(0, 48.5, 37, 6, QStringLiteral("Número Documento"), QStringLiteral("=numeroDocumento"));
    d.caixa(0, 54.5, 37, 6, QStringLiteral("Nosso Número"), QStringLiteral("=nossoNumero"));
    d.texto(0, 61, 37, 10, QStringLiteral("=beneficiarioCarne"), Multilinha, 5);
    d.texto(0, 71, 37, 3, QStringLiteral("=pagadorRotulo"), Normal, 5.5);
    d.texto(0, 74, 37, 3, QStringLiteral("=pagadorCpfCnpj"), Normal, 5.5);
    d.texto(0, 77, 37, 6, QStringLiteral("=orientacoes"), Multilinha, 5);
    d.texto(0, 83.5, 37, 2.5, QStringLiteral("Recibo do Pagador"), Normal, 5.5);
    d.texto(0, 86, 37, 2.5, QStringLiteral("Autenticar no Verso"), Normal, 5.5);
    d.texto(0, 88.5, 37, 2.5, QStringLiteral("=softwareHouse"), Pequeno | Direita);
    d.texto(37.5, 0, 3, 4, QStringLiteral("\u2702"), Normal, 8);
    // The clearing slip at the right, in compact rows.
    Ficha f;
    f.cip = cip;
    f.beneficiarioEndereco = QStringLiteral("=beneficiarioEnderecoCurto");
    f.codigoCedenteLegenda = QStringLiteral("Agência / Código Beneficiario");
    f.especieLegenda = QStringLiteral("Espécie");
    f.especie = QStringLiteral("R$");
    f.vencimento = QStringLiteral("=vencimento");
    f.valor = QStringLiteral("=valor");
    f.direita = {QStringLiteral("( - ) Desconto / Abatimento"), QStringLiteral("( + ) Mora / Multa"),
                 QStringLiteral("( = ) Valor Cobrado")};
    f.pagadorEndereco = QStringLiteral("=pagadorEnderecoCarne");
    f.documentoLegenda = QStringLiteral("CPF / CNPJ do Sacado");
    f.avalista = QStringLiteral("=avalistaCompleto");
    f.avalistaEndereco.clear();
    f.qrLado = 18;
    fichaCompensacao(d, 40, 0, 150, f);
}

void reciboTopo(SlipReport& r, bool cip)
{
    ReportBand* band = detalhe(r, QStringLiteral("RLBand5"), 133);
    Desenho d(r, band);
    d.cabecalho(0, 0, 190, QStringLiteral("=linhaDigitavel"));
    d.texto(150, -0.5, 40, 2.5, QStringLiteral("Recibo do pagador"), Direita, 6);
    d.caixa(0, 9.5, 80, 7, QStringLiteral("Beneficiário"), QStringLiteral("=beneficiario"));
    d.caixa(80, 9.5, 35, 7, QStringLiteral("Agencia / Codigo Beneficiário"), QStringLiteral("=codigoCedente"));
    d.caixa(0, 16.5, 80, 7, QStringLiteral("Pagador"), QStringLiteral("=pagadorNome"), Negrito);
    d.caixa(80, 16.5, 35, 7, QStringLiteral("Nosso Número"), QStringLiteral("=nossoNumero"));
    d.caixa(0, 23.5, 25, 7, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito);
    d.caixa(25, 23.5, 20, 7, QStringLiteral("Para uso do banco"));
    d.caixa(45, 23.5, 30, 7, QStringLiteral("Número do Documento"), QStringLiteral("=numeroDocumento"), Negrito);
    d.caixa(75, 23.5, 10, 7, QStringLiteral("Espécie"), QStringLiteral("=especieDoc"), Negrito);
    d.caixa(85, 23.5, 30, 7, QStringLiteral("Valor do Documento"), QStringLiteral("=valor"), Negrito);
    d.texto(0, 31.5, 36, 3, QStringLiteral("Recebemos o Título / Ausente"), Normal, 6.5);
    d.texto(36, 31.5, 46, 3, QStringLiteral("com as caracteristícas acima"), Negrito, 6.5);
    d.texto(0, 35.5, 30, 3, QStringLiteral("Data"), Negrito, 6.5);
    d.texto(40, 35.5, 40, 3, QStringLiteral("Assinatura"), Negrito, 6.5);
    motivos(d, 117, 9.5, 73, QStringLiteral("Motivo de não entrega. (Para uso da empresa entregadora)"), 3);
    d.texto(117, 23, 73, 9, QStringLiteral("=orientacoes"), Multilinha | Centro, 6);
    d.texto(117, 36, 73, 2.5, QStringLiteral("=softwareHouse"), Pequeno | Direita);
    d.corte(0, 39, 190);
    Ficha f;
    f.cip = cip;
    f.beneficiarioEndereco = QStringLiteral("=beneficiarioEnderecoCurto");
    f.processamento = QStringLiteral("=dataProcessamentoTitulo");
    f.carteira = QStringLiteral("=carteiraModalidade");
    f.especieLegenda = QStringLiteral("Espécie");
    f.vencimento = QStringLiteral("=vencimento");
    f.valor = QStringLiteral("=valor");
    f.instrucoesLegenda = QStringLiteral(
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");
    f.direita = {QStringLiteral("( - ) Desconto / Abatimento"), QStringLiteral("( + ) Juros / Multa"),
                 QStringLiteral("( = ) Valor Cobrado")};
    f.qrLado = 17;
    fichaCompensacao(d, 0, 42, 190, f);
    detalhe(r, QStringLiteral("espaco"), 4);
}

void carneA5(SlipReport& r)
{
    ReportBand* band = detalhe(r, QStringLiteral("RLBandCarneA5Topo"), 135);
    band->forceNewPage = true;
    Desenho d(r, band);
    const qreal w = 200;
    d.cabecalho(0, 0, w, QStringLiteral("=linhaDigitavel"));
    d.texto(150, -0.5, 50, 2.5, QStringLiteral("Recibo do Pagador"), Direita, 6);
    ReportItem* pagador = d.caixa(0, 9.5, 155, 9, QStringLiteral("Pagador:"), QStringLiteral("=pagadorNome"));
    pagador->rect.setHeight(3.3);   // one line above the address
    d.texto(0.7, 15.7, 153, 2.6, QStringLiteral("=pagadorEndereco"), Normal, 6);
    d.caixa(155, 9.5, 45, 9, QStringLiteral("CPF / CNPJ"), QStringLiteral("=pagadorDocumento"), Direita);
    const qreal c = w / 5;
    d.caixa(0, 18.5, c, 7, QStringLiteral("Nosso Número"), QStringLiteral("=nossoNumero"));
    d.caixa(c, 18.5, c, 7, QStringLiteral("Numero do Documento"), QStringLiteral("=numeroDocumento"));
    d.caixa(2 * c, 18.5, c, 7, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito);
    d.caixa(3 * c, 18.5, c, 7, QStringLiteral("Valor do Documento"), QStringLiteral("=valorOuVazio"), Negrito);
    d.caixa(4 * c, 18.5, c, 7, QStringLiteral("( = ) Valor Pago"));
    d.caixa(0, 25.5, 155, 9, QStringLiteral("Beneficiário"), QStringLiteral("=beneficiario"));
    d.texto(0.7, 31.3, 153, 3, QStringLiteral("=beneficiarioEndereco"), Normal, 6);
    d.caixa(155, 25.5, 45, 9, QStringLiteral("Agência / Código Beneficiário"), QStringLiteral("=codigoCedente"));
    d.texto(155, 34.8, 45, 2.6, QStringLiteral("Autenticação Mecânica"), Direita, 6);
    d.texto(0, 34.8, 120, 2.5, QStringLiteral("=softwareHouse"), Pequeno);
    d.corte(0, 38, w);
    Ficha f;
    f.cip = true;   // always shown in this layout
    f.aceite = QStringLiteral("=aceiteTitulo");
    f.direita = {QStringLiteral("( - ) Desconto / Abatimento"), QStringLiteral("( + ) Mora / Multa / Juros"),
                 QStringLiteral("( = ) Valor Cobrado")};
    f.qrLado = 17;
    fichaCompensacao(d, 0, 41, w, f);
}

// The back of the detailed invoice, a mailing cover printed on the page after the slip when the
// title asks for it: the company twice, the addressee, the sender and the postal box.
void verso(SlipReport& r)
{
    ReportBand* band = detalhe(r, QStringLiteral("rlVerso"), 270);
    band->forceNewPage = true;
    r.bandasCondicionais.push_back({band, QStringLiteral("verso")});
    Desenho d(r, band);
    for (qreal y : {0.0, 95.0}) {
        d.logoEmpresa(0, y, 45, 22);
        d.texto(50, y + 7, 140, 8, QStringLiteral("=fantasia"), Negrito, 12);
    }
    const QStringList destinatario = {QStringLiteral("=pagadorNome"), QStringLiteral("=versoPagadorEndereco"),
                                      QStringLiteral("=pagadorBairro"), QStringLiteral("=pagadorCidadeUF"),
                                      QStringLiteral("=pagadorCEP")};
    for (int i = 0; i < destinatario.size(); ++i)
        d.texto(50, 40 + 6 * i, 140, 5.5, destinatario[i], i == 0 ? Negrito : Normal, 10);
    d.linha(0, 130, 190);
    d.texto(0, 133, 190, 5, QStringLiteral("Remetente"), Negrito | Centro, 10);
    const QStringList remetente = {QStringLiteral("=versoRemetente"), QStringLiteral("=versoBeneficiarioEndereco"),
                                   QStringLiteral("=beneficiarioBairro"), QStringLiteral("=beneficiarioCidadeUF"),
                                   QStringLiteral("=beneficiarioCEP")};
    for (int i = 0; i < remetente.size(); ++i)
        d.texto(50, 140 + 5 * i, 140, 4.5, remetente[i], Normal, 9);
    ReportItem* quadro = band->addShape(QStringLiteral("correios"), QRectF(0, 172, 190, 50), ShapeKind::Rectangle);
    quadro->penWidth = 0.3;
    d.texto(0, 174, 190, 5, QStringLiteral("Para uso dos Correios"), Negrito | Centro, 10);
    const QStringList motivos[] = {
        {QStringLiteral("Mudou-se"), QStringLiteral("Endereço insuficiente"), QStringLiteral("Não existe o nº indicado"),
         QStringLiteral("Desconhecido"), QStringLiteral("Recusado")},
        {QStringLiteral("Não procurado"), QStringLiteral("Ausente"), QStringLiteral("Falecido"),
         QStringLiteral("Inf. escrita pelo porteiro / síndico")}};
    for (int coluna = 0; coluna < 2; ++coluna) {
        for (int i = 0; i < motivos[coluna].size(); ++i) {
            const qreal x = 5 + 62 * coluna;
            const qreal y = 182 + 7 * i;
            band->addShape(QStringLiteral("motivo%1_%2").arg(coluna).arg(i), QRectF(x, y + 0.5, 3.5, 3.5), ShapeKind::Rectangle);
            d.texto(x + 5, y, 55, 4.5, motivos[coluna][i], Normal, 8.5);
        }
    }
    d.texto(130, 182, 57, 4.5, QStringLiteral("Reintegrado ao Serviço Postal em:"), Normal, 8.5);
    d.texto(130, 190, 57, 12, QStringLiteral("/     /"), Negrito | Centro, 24);
    d.linha(132, 211, 53);
    d.texto(130, 212, 57, 4.5, QStringLiteral("Responsável / Visto"), Centro, 8.5);
}

void faturaDetalhada(SlipReport& r, bool cip)
{
    ReportBand* topo = detalhe(r, QStringLiteral("RLBandReciboPagDetal"), 40);
    topo->forceNewPage = true;
    Desenho d(r, topo);
    d.logoEmpresa(0, 0, 40, 15);
    d.texto(45, 0, 145, 5, QStringLiteral("=beneficiario"), Negrito, 10);
    d.texto(45, 5.5, 145, 4, QStringLiteral("=beneficiarioEnderecoCurto"), Normal, 7);
    const qreal c = 190.0 / 5;
    d.caixa(0, 17, c, 8, QStringLiteral("Data do Documento"), QStringLiteral("=dataDocumento"));
    d.caixa(c, 17, c, 8, QStringLiteral("Competência"), QStringLiteral("=competencia"));
    d.caixa(2 * c, 17, c, 8, QStringLiteral("Valor do Documento"), QStringLiteral("=valorPix"), Negrito | Centro);
    d.caixa(3 * c, 17, c, 8, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito);
    d.caixa(4 * c, 17, c, 8, QStringLiteral("Número do Documento"), QStringLiteral("=numeroDocumento"), Negrito);
    d.caixa(0, 25, 145, 12, QStringLiteral("Pagador"), QStringLiteral("=pagadorNome"), Negrito);
    d.texto(0.7, 31, 143, 5, QStringLiteral("=pagadorEndereco"), Normal, 7);
    d.caixa(145, 25, 45, 12, QStringLiteral("Código de Baixa"), QStringLiteral("=nossoNumero"));
    ReportBand* detalheBand = detalhe(r, QStringLiteral("RLBandDetalhamento"), 60);
    Desenho dd(r, detalheBand);
    dd.texto(0, 0, 190, 4, QStringLiteral("Detalhamento do Boleto:"), Negrito, 8);
    ReportItem* memo = dd.texto(0, 4.5, 190, 55, QStringLiteral("=detalhamento"), Mono | Multilinha, 7);
    memo->autoStretch = true;
    ReportBand* ficha = detalhe(r, QStringLiteral("RLBand8"), 109);
    Desenho df(r, ficha);
    Ficha f;
    f.cip = cip;
    f.carteira = QStringLiteral("=carteiraTitulo");
    f.instrucoesLegenda = QStringLiteral("Instruções - Texto de responsabilidade do beneficiario.");
    f.direita = {QStringLiteral("( - ) Desconto / Abatimento"), QStringLiteral("( + ) Mora / Multa"),
                 QStringLiteral("( + ) Outros Acrescimos"), QStringLiteral("( = ) Valor Cobrado")};
    fichaCompensacao(df, 0, 0, 190, f);
    verso(r);
}

void servicos(SlipReport& r, bool cip)
{
    ReportBand* topo = detalhe(r, QStringLiteral("RLBandServicosTopo"), 120);
    topo->forceNewPage = true;
    Desenho d(r, topo);
    d.logoEmpresa(0, 0, 50, 20);
    d.texto(55, 0, 135, 5, QStringLiteral("=beneficiario"), Negrito, 10);
    d.texto(55, 6, 135, 4, QStringLiteral("=beneficiarioEnderecoCurto"), Normal, 7);
    d.caixa(0, 22, 145, 10, QStringLiteral("Pagador"), QStringLiteral("=pagadorNome"), Negrito);
    d.caixa(145, 22, 45, 10, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito);
    ReportItem* memo = d.texto(0, 34, 190, 80, QStringLiteral("=detalhamento"), Mono | Multilinha, 7);
    memo->autoStretch = true;
    Desenho df(r, detalhe(r, QStringLiteral("RLBandTituloServicos"), 109));
    Ficha f;
    f.cip = cip;
    fichaCompensacao(df, 0, 0, 190, f);
}

void termica(SlipReport& r)
{
    ReportBand* band = detalhe(r, QStringLiteral("RLBand7"), 76);
    band->forceNewPage = true;
    Desenho d(r, band);
    d.logoBanco(3, 0, 36, 7);
    d.caixa(0, 7.5, 20, 6, QStringLiteral("Parcela"), QStringLiteral("=parcela"));
    d.caixa(20, 7.5, 22, 6, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito);
    d.caixa(0, 13.5, 30, 6, QStringLiteral("Ag./Cód. Ben."), QStringLiteral("=codigoCedente"));
    d.caixa(30, 13.5, 12, 6, QStringLiteral("Esp."), QStringLiteral("R$"));
    d.caixa(0, 19.5, 42, 6, QStringLiteral("(=)Valor do Doc."), QStringLiteral("=valor"), Negrito);
    d.caixa(0, 25.5, 42, 5, QStringLiteral("(-)Desc./Abat."));
    d.caixa(0, 30.5, 42, 5, QStringLiteral("(+)Mora/Multa"));
    d.caixa(0, 35.5, 42, 5, QStringLiteral("(=)Valor Cobrado"));
    d.caixa(0, 40.5, 42, 6, QStringLiteral("Núm. Doc."), QStringLiteral("=numeroDocumento"));
    d.caixa(0, 46.5, 42, 6, QStringLiteral("Nosso Núm."), QStringLiteral("=nossoNumero"));
    d.texto(0, 53, 42, 8, QStringLiteral("=beneficiarioCarne"), Multilinha | Negrito, 5);
    d.texto(0, 61, 42, 3, QStringLiteral("=pagadorNome"), Negrito, 5.5);
    d.texto(0, 64, 42, 3, QStringLiteral("=pagadorDocumento"), Negrito, 5.5);
    d.texto(0, 67, 42, 5, QStringLiteral("=orientacoes"), Multilinha, 5);
    d.texto(0, 72, 21, 3, QStringLiteral("Recibo do Pagador"), Normal, 5);
    d.texto(21, 72, 21, 3, QStringLiteral("Autenticar no Verso"), Normal, 5);
    Ficha f;
    f.beneficiarioEndereco = QStringLiteral("=beneficiarioEnderecoCurto");
    f.codigoCedenteLegenda = QStringLiteral("Ag./Cód. Ben.");
    f.direita = {QStringLiteral("( - ) Desconto / Abatimento"), QStringLiteral("( + ) Mora / Multa"),
                 QStringLiteral("( = ) Valor Cobrado")};
    f.qr = false;
    // The clearing slip runs along the roll, beside the stub; its rows are squeezed into 76 mm.
    Desenho& df = d;
    const qreal x = 45;
    df.cabecalho(x, 0, 215, QStringLiteral("=linhaDigitavel"));
    df.caixa(x, 9.5, 170, 6, QStringLiteral("Local de Pagamento"), QStringLiteral("=localPagamento"));
    df.caixa(x + 170, 9.5, 45, 6, QStringLiteral("Vencimento"), QStringLiteral("=vencimento"), Negrito | Direita);
    df.caixa(x, 15.5, 170, 8, QStringLiteral("Beneficiário"), QStringLiteral("=beneficiario"));
    df.texto(x + 0.7, 20.5, 168, 3, QStringLiteral("=beneficiarioEnderecoCurto"), Normal, 6);
    df.caixa(x + 170, 15.5, 45, 8, f.codigoCedenteLegenda, QStringLiteral("=codigoCedente"), Direita);
    const qreal c = 170.0 / 5;
    df.caixa(x, 23.5, c, 6, QStringLiteral("Data do Documento"), QStringLiteral("=dataDocumento"));
    df.caixa(x + c, 23.5, c, 6, QStringLiteral("Número do Documento"), QStringLiteral("=numeroDocumento"));
    df.caixa(x + 2 * c, 23.5, c, 6, QStringLiteral("Espécie Doc."), QStringLiteral("=especieDoc"));
    df.caixa(x + 3 * c, 23.5, c, 6, QStringLiteral("Aceite"), QStringLiteral("=aceite"));
    df.caixa(x + 4 * c, 23.5, c, 6, QStringLiteral("Data do Processamento"), QStringLiteral("=dataProcessamento"));
    df.caixa(x + 170, 23.5, 45, 6, QStringLiteral("Nosso Núm."), QStringLiteral("=nossoNumero"), Negrito | Direita);
    df.caixa(x, 29.5, 170, 18, f.instrucoesLegenda, QStringLiteral("=instrucoes"), Multilinha);
    df.caixa(x + 170, 29.5, 45, 6, QStringLiteral("( = ) Valor do Documento"), QStringLiteral("=valorOuVazio"), Negrito | Direita);
    for (int i = 0; i < f.direita.size(); ++i)
        df.caixa(x + 170, 35.5 + 4 * i, 45, 4, f.direita[i]);
    ReportItem* pagador = df.caixa(x, 47.5, 170, 9, QStringLiteral("Pagador"), QStringLiteral("=pagadorNome"));
    pagador->rect.setHeight(3.3);   // one line above the address
    df.texto(x + 0.7, 53.7, 168, 2.4, QStringLiteral("=pagadorEndereco"), Normal, 5.5);
    df.caixa(x + 170, 47.5, 45, 9, QStringLiteral("CPF / CNPJ"), QStringLiteral("=pagadorDocumento"), Direita);
    df.codigoBarras(x + 5, 58, 13);
    df.texto(x + 120, 58, 95, 3, QStringLiteral("Autenticação Mecânica - Ficha de Compensação"), Direita, 6);
}

}  // namespace

namespace SlipLayouts {

SlipReport build(TVIRuBolLayOut layout, bool cipVisivel)
{
    SlipReport r;
    r.medidor = std::make_unique<TextShaper>();
    r.report = std::make_unique<BandReport>(QStringLiteral("Boleto"));
    r.report->page.size = QPageSize(QPageSize::A4);
    r.report->page.margins = QMarginsF(10, 10, 10, 10);
    switch (layout) {
    case TVIRuBolLayOut::lCarne:
        r.report->page.margins = QMarginsF(10, 7, 10, 7);
        carne(r, cipVisivel);
        break;
    case TVIRuBolLayOut::lReciboTopo:
        reciboTopo(r, cipVisivel);
        break;
    case TVIRuBolLayOut::lCarneA5:
        r.report->page.size = QPageSize(QPageSize::A5);
        r.report->page.orientation = QPageLayout::Landscape;
        r.report->page.margins = QMarginsF(5, 5, 5, 5);
        carneA5(r);
        break;
    case TVIRuBolLayOut::lFaturaDetal:
        faturaDetalhada(r, cipVisivel);
        break;
    case TVIRuBolLayOut::lPrestaServicos:
        servicos(r, cipVisivel);
        break;
    case TVIRuBolLayOut::lTermica80mm:
        r.report->page.size = QPageSize(QSizeF(80, 270), QPageSize::Millimeter, QStringLiteral("Bobina 80 mm"));
        r.report->page.orientation = QPageLayout::Landscape;
        r.report->page.margins = QMarginsF(3, 2, 3, 2);
        termica(r);
        break;
    default:
        layoutBoleto(r, layout, cipVisivel);
        break;
    }
    return r;
}

void fill(SlipReport& report, const SlipRunState& state)
{
    for (auto& [banda, valor] : report.bandasCondicionais)
        banda->enabled = !state.valores.value(valor).isEmpty();
    for (SlipReport::Binding& b : report.bindings) {
        switch (b.kind) {
        case SlipReport::Binding::Text:
            b.item->caption = state.valores.value(b.valor);
            caberNaCaixa(*report.medidor, *b.item, b.pontos);
            break;
        case SlipReport::Binding::LogoBanco:
            b.item->image = state.logoBanco;
            b.item->visible = !state.logoBanco.isNull();
            break;
        case SlipReport::Binding::LogoEmpresa:
            b.item->image = state.logoEmpresa;
            b.item->visible = !state.logoEmpresa.isNull();
            break;
        case SlipReport::Binding::Barcode:
            b.item->caption = state.valores.value(b.valor);
            break;
        case SlipReport::Binding::Qr: {
            const QString emv = state.valores.value(b.valor);
            b.item->caption = emv;
            b.item->visible = !emv.trimmed().isEmpty();
            break;
        }
        }
    }
}

}  // namespace SlipLayouts
