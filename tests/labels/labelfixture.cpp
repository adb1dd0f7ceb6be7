#include "tests/labels/labelfixture.h"

#include "data/dataset/dataset.h"
#include "labels/etiquetasmodelo.h"
#include "labels/labeldatasets.h"
#include "labels/printer/labelprinter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

std::unique_ptr<Dataset> itensEtiqueta(const QList<ItemEtiqueta>& itens)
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
        for (int d = 0; d < 2; ++d)
            if (i.descPreco[d])
                set(d == 0 ? "PRO_DESCPRECO1" : "PRO_DESCPRECO2", QVariant::fromValue(Currency::fromScaled(i.descPreco[d], 2)));
        auto setText = [&](const char* f, const QString& v) {
            if (!v.isEmpty())
                set(f, v);
        };
        setText("PRO_PRECOESCALONADO", i.precoEscalonado);
        setText("PRO_UNIDADE", i.unidade);
        setText("PRO_ROTATIVIDADE", i.rotatividade);
        setText("PRO_ENDERECO", i.endereco);
        if (i.qtdFin1)
            set("EST_QTDFIN1", i.qtdFin1);
        if (i.creCodigo)
            set("CRE_CODIGO", i.creCodigo);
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
    e.hoje = QDate(2024, 3, 7);
    e.mensagem1 = QStringLiteral("OFERTA VÁLIDA ENQUANTO DURAREM OS ESTOQUES DESTA LOJA E DAS DEMAIS LOJAS DA REDE");
    e.mensagem2 = QStringLiteral("SEM ENTRADA");
    e.etqForma = QStringLiteral("CARNE");
    // The product 7891234567895 is found, in promotion from the 5th to the 7th; 12345670 is found
    // out of promotion; any other code is not found.
    e.secaoDoProduto = [](const QString& codigo) -> std::optional<QString> {
        if (codigo == QLatin1String("7891234567895"))
            return QStringLiteral("CALÇADOS FEMININOS INFANTIS");
        if (codigo == QLatin1String("12345670"))
            return QStringLiteral("MERCEARIA");
        return std::nullopt;
    };
    e.estoqueNaLoja = [](const QString& codigo) -> std::optional<EstoqueEtiqueta> {
        if (codigo == QLatin1String("7891234567895"))
            return EstoqueEtiqueta{QDate(2024, 3, 5), QDate(2024, 3, 7), QStringLiteral("150")};
        if (codigo == QLatin1String("12345670"))
            return EstoqueEtiqueta{QDate(2024, 2, 1), QDate(2024, 3, 5), QStringLiteral("99,9")};
        return std::nullopt;
    };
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

std::optional<QStringList> decodificaZpl(const QList<QByteArray>& etiquetas, QString* motivo)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    const QString npm = qEnvironmentVariable("DZ_NPM_LABELS", QStringLiteral("/tmp/dz-npm-labels"));
    const QString renderer = npm + QStringLiteral("/node_modules/zpl-renderer-js/dist/index.cjs.js");
    if (node.isEmpty() || zbar.isEmpty() || !QFile::exists(renderer)) {
        *motivo = QStringLiteral("node, zbarimg or zpl-renderer-js (in %1) not present").arg(npm);
        return std::nullopt;
    }
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("render.cjs"));
    {
        QFile s(script);
        if (!s.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the render script");
        s.write("const fs = require('fs');\n"
                "const { ready } = require(process.argv[2]);\n"
                "(async () => {\n"
                "  const { api } = await ready;\n"
                "  for (let i = 3; i + 1 < process.argv.length; i += 2) {\n"
                "    const png = await api.zplToBase64Async(fs.readFileSync(process.argv[i], 'latin1'), 100, 50, 8);\n"
                "    fs.writeFileSync(process.argv[i + 1], Buffer.from(png, 'base64'));\n"
                "  }\n"
                "})().catch(e => { console.error(String(e)); process.exit(1); });\n");
    }
    QStringList args{script, renderer};
    for (qsizetype i = 0; i < etiquetas.size(); ++i) {
        const QString zpl = dir.filePath(QStringLiteral("l%1.zpl").arg(i));
        QFile f(zpl);
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write a label");
        f.write(etiquetas[i]);
        args << zpl << dir.filePath(QStringLiteral("l%1.png").arg(i));
    }
    QProcess render;
    render.start(node, args);
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        throw std::runtime_error("the renderer failed: " + render.readAllStandardError().toStdString());
    QStringList lidos;
    for (qsizetype i = 0; i < etiquetas.size(); ++i) {
        QProcess z;
        z.start(zbar, {QStringLiteral("-q"), dir.filePath(QStringLiteral("l%1.png").arg(i))});
        z.waitForFinished(60000);
        lidos << QString::fromUtf8(z.readAllStandardOutput()).trimmed();
    }
    return lidos;
}

bool containsInOrder(const QStringList& calls, const QStringList& expected)
{
    qsizetype at = 0;
    for (const QString& line : expected) {
        at = calls.indexOf(line, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}
