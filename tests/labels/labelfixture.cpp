#include "tests/labels/labelfixture.h"

#include "data/dataset/dataset.h"
#include "labels/etiquetasmodelo.h"
#include "labels/labeldatasets.h"
#include "labels/printer/labelprinter.h"

#include <stdexcept>

std::unique_ptr<Dataset> itensEtiqueta(std::initializer_list<ItemEtiqueta> itens)
{
    auto ds = createMemoryDataset(QStringLiteral("cdsEtiqProd"), labelDatasetFields(QStringLiteral("cdsEtiqProd")));
    const char* const parc[] = {"PRO_QTDEPARC", "PRO_QTDEPARC2", "PRO_QTDEPARC3", "PRO_QTDEPARC4"};
    for (const ItemEtiqueta& i : itens) {
        ds->append();
        auto set = [&](const char* f, const QVariant& v) { ds->fieldByName(QLatin1String(f)).setValue(v); };
        set("PRO_CODIGO", i.codigo);
        set("PRO_DESCRICAO", i.descricao);
        set("PRO_QTDE", i.qtde);
        for (int p = 0; p < 5; ++p)
            set(QStringLiteral("PRO_PRECO%1").arg(p + 1).toLatin1().constData(),
                QVariant::fromValue(Currency::fromScaled(i.precos[p], 2)));
        for (int p = 0; p < 4; ++p)
            set(parc[p], i.parcelas[p]);
        set("PRO_CODIGOBAR", i.codigoBarras);
        set("PRO_REF", i.ref);
        set("PRO_TAM", QStringLiteral("GG"));
        set("PRO_COR", QStringLiteral("AZUL"));
        set("PRO_MARCA", QStringLiteral("PIMA"));
        set("PRO_ETIQ", i.etiq);
        if (!i.volumesNulo)
            set("PRO_VOLUMES", i.volumes);
        set("PRO_DTULTCOMPRA", QDate(2024, 3, 5));
        set("GRU_DESCRICAO", QStringLiteral("VESTUÁRIO MASCULINO E FEMININO ADULTO"));
        set("CRE_NOME", QStringLiteral("CONFECÇÕES NORDESTE LTDA"));
        set("CRE_CNPJ", QStringLiteral("12345678000195"));
        set("COM_DATABAIXA", QStringLiteral("04/03/2024"));
        set("PRO_INFOADIC", QStringLiteral("LAVAR À MÃO"));
        ds->post();
    }
    return ds;
}

EscolhasEtiqueta escolhasPadrao(int linguagem)
{
    static const char* const dll[] = {"etqNenhuma", "etqPpla", "etqPPlb", "etqZPLII", "etqEpl2"};
    EscolhasEtiqueta e;
    e.edtDll = QString::fromLatin1(dll[linguagem]);
    e.edtDllIndex = linguagem;
    e.edtPorta = QStringLiteral("LPT1");
    e.edtPlanoPagamento = 2;
    e.edtFormaPagamento = QStringLiteral("CARNE");
    e.edtFormaPagamentoIndex = 1;
    e.edtInfoAdic = QStringLiteral("PROMOÇÃO");
    e.dataServidor = QDate(2024, 3, 6);
    e.lojaLogin = {QStringLiteral("LOJA CENTRO"), QStringLiteral("8533334444"), QStringLiteral("CENTRO")};
    e.lojaCorrente = {QStringLiteral("LOJA ALDEOTA"), QStringLiteral("8533335555"), QStringLiteral("ALDEOT")};
    return e;
}

QStringList rodaLayout(const QString& nome, const EscolhasEtiqueta& escolhas, Dataset& itens)
{
    const etq::Layout* l = layoutEtiqueta(nome);
    if (!l)
        throw std::invalid_argument("no layout " + nome.toStdString());
    RecordingLabelPrinter p;
    etq::executa(*l, escolhas, itens, p);
    return p.calls();
}
