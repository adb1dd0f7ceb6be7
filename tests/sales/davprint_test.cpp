#include "sales/fdmcomum.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "tests/support/recordingdialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using DavPrint::Caller;

TEST(ImpressaoDav, EachCodeReachesItsRoutineForBothCallers)
{
    struct Case { QString code; QString sales; QString cash; bool salesPassesNumber; };
    const Case cases[] = {
        {u"1"_s, u"ImpVenda1"_s, u"ImpVenda1"_s, false},    {u"2"_s, u"ImpVenda2"_s, u"ImpVenda2"_s, false},
        {u"6"_s, u"ImpVenda6"_s, u"ImpVenda6"_s, false},    {u"13"_s, u"ImpVenda13"_s, u"ImpVenda13"_s, true},
        {u"16"_s, u"ImpVenda16"_s, u"ImpVenda76"_s, false}, {u"23"_s, u"ImpVenda23"_s, u"ImpVenda23"_s, false},
        {u"25"_s, u"ImpVenda25"_s, u"ImpVenda25"_s, true},  {u"32"_s, u"ImpVenda32"_s, u"ImpVenda32"_s, false},
        {u"33"_s, u"ImpVenda33"_s, u"ImpVenda33"_s, false}, {u"38"_s, u"ImpVenda38"_s, u"ImpVenda38"_s, false},
        {u"41"_s, u"ImpVenda41"_s, u"ImpVenda41"_s, false}, {u"42"_s, u"ImpVenda42"_s, u"ImpVenda42"_s, false},
        {u"43"_s, u"ImpVenda43_1"_s, u"ImpVenda43_1"_s, false},
        {u"46"_s, u"ImpVenda46"_s, u"ImpVenda76"_s, true},  {u"47"_s, u"ImpVenda47"_s, u"ImpVenda76"_s, true},
        {u"49"_s, u"ImpVenda49"_s, u"ImpVenda49"_s, false}, {u"50"_s, u"ImpVenda50"_s, u"ImpVenda50"_s, true},
        {u"74"_s, u"ImpVenda74"_s, u"ImpVenda74"_s, false}, {u"52"_s, u"ImpVenda52"_s, u"ImpVenda52"_s, false},
        {u"53"_s, u"ImpVenda53"_s, u"ImpVenda76"_s, false}, {u"55"_s, u"ImpVenda55"_s, u"ImpVenda76"_s, false},
        {u"56"_s, {}, u"ImpVenda56"_s, false},              {u"57"_s, {}, u"ImpVenda57"_s, false},
        {u"58"_s, u"ImpVenda58"_s, u"ImpVenda58"_s, false}, {u"69"_s, u"ImpVenda69"_s, u"ImpVenda69"_s, false},
        {u"72"_s, u"ImpVenda72"_s, u"ImpVenda72"_s, false}, {u"75"_s, u"ImpVenda75_1"_s, u"ImpVenda75_1"_s, false},
        {u"76"_s, u"ImpVenda76"_s, u"ImpVenda76"_s, false}, {u"A"_s, u"ImpVendaA"_s, u"ImpVendaA"_s, false},
        {u"D"_s, u"ImpVendaD"_s, u"ImpVendaD"_s, false},    {u"S"_s, u"ImpVendaS"_s, u"ImpVendaS"_s, true},
        {u"T"_s, u"ImpVendaT"_s, u"ImpVendaT"_s, false},
        // A code of no routine: nothing in the sales form, 76 in the cash form.
        {u"99"_s, {}, u"ImpVenda76"_s, false},              {u"29"_s, u"ImpVenda29"_s, {}, false},
    };
    TfDmComum m;
    m.pergunta = [](const QString&, const QString&, const QString& sugestao) { return sugestao; };
    QStringList chamadas;
    for (const QString& built : {u"ImpVenda41"_s, u"ImpVenda43_1"_s, u"ImpVenda49"_s, u"ImpVenda42"_s, u"ImpVenda52"_s,
                                 u"ImpVenda56"_s, u"ImpVenda57"_s, u"ImpVenda46"_s, u"ImpVenda47"_s})
        m.defineRotina(built, [&chamadas, built](const QString&, int n) { chamadas << u"%1(%2)"_s.arg(built).arg(n); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        for (Caller caller : {Caller::Sales, Caller::Cash}) {
            const QString expected = caller == Caller::Sales ? c.sales : c.cash;
            const bool passes = caller == Caller::Cash || c.salesPassesNumber;
            EXPECT_EQ(DavPrint::routine(caller, c.code).section(u'_', 0, 0), expected.section(u'_', 0, 0));
            chamadas.clear();
            const QStringList antes = m.chamadas();
            m.imprimeDav(caller, c.code, 321);
            QStringList feitas = chamadas;
            for (qsizetype i = antes.size(); i < m.chamadas().size(); ++i)
                feitas << QString(m.chamadas().at(i)).replace(u"(0,"_s, u"("_s);
            if (expected.isEmpty()) {
                EXPECT_TRUE(feitas.isEmpty()) << feitas.join(u' ').toStdString();
                continue;
            }
            ASSERT_EQ(feitas.size(), 1);
            EXPECT_EQ(feitas.first(), u"%1(%2)"_s.arg(expected).arg(passes ? 321 : 0));
        }
    }
}

TEST(ImpressaoDav, TheModelChoiceOfReportOrTextDecidesTheRoutine)
{
    TfDmComum m;
    for (const auto& [resposta, rotina] : {std::pair{u"2"_s, u"ImpVenda43_2(0,321)"_s}, std::pair{u"x"_s, QString()}}) {
        m.pergunta = [r = resposta](const QString& titulo, const QString&, const QString&) {
            EXPECT_EQ(titulo, u"Imprimir"_s);
            return r;
        };
        const qsizetype antes = m.chamadas().size();
        m.imprimeDav(Caller::Cash, u"43"_s, 321);
        EXPECT_EQ(m.chamadas().size() - antes, rotina.isEmpty() ? 0 : 1);
        if (!rotina.isEmpty())
            EXPECT_EQ(m.chamadas().last(), rotina);
    }
}

TEST(ImpressaoDav, CuttingThePaperSendsFiveBlankLinesAPartialCutAndTheFullCutTag)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath(u"Ravo.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[PosPrinter]\r\nModelo=1\r\nPaginaDeCodigo=6\r\n");
    ini.close();
    TfDmComum m;
    m.arquivoIni = ini.fileName();
    QByteArray enviados;
    struct Sink : PosPrinterSink {
        QByteArray* out;
        void send(const QByteArray& b) override { *out += b; }
    };
    m.VIRuPosPrinter1.abreSink = [&](const PosPrinterConfig&) {
        auto s = std::make_unique<Sink>();
        s->out = &enviados;
        return s;
    };
    m.CortarPapel();
    EXPECT_EQ(enviados, QByteArray("\x1bt\x10 \n \n \n \n \n\x1dV\x01\x1bt\x10\x1dV\x00", 22));
    EXPECT_TRUE(m.VIRuPosPrinter1.ativo());
}

namespace {

std::unique_ptr<Dataset> enderecoEmEdicao(const QStringList& campos, const QString& municipio)
{
    auto ds = std::make_unique<Dataset>(u"cdsEnde"_s);
    for (const QString& c : campos)
        ds->addField(c, c == municipio ? FieldType::Integer : FieldType::String, 100);
    ds->createDataSet();
    ds->append();
    return ds;
}

EnderecoCep enderecoCep(const QString& rua, const QString& ibge)
{
    return {u"60000000"_s, u"RUA"_s, rua, u"APTO 1"_s, u"CENTRO"_s, ibge, u"FORTALEZA"_s, u"CEX"_s};
}

}  // namespace

TEST(ImpressaoDav, APostcodeAnswerFillsTheDatasetBeingEditedOnlyWhenItIsWhole)
{
    RecordingDialogs dialogos;
    const QStringList cli = {u"CLI_ENDERECO"_s, u"CLI_COMPL_ENDERECO"_s, u"CLI_BAIRRO"_s, u"MUN_CODIGO"_s, u"CLI_UF"_s};
    const QStringList cre = {u"CRE_ENDERECO"_s, u"CRE_COMPL_ENDERECO"_s, u"CRE_BAIRRO"_s, u"MUN_CODIGO"_s, u"CRE_UF"_s};
    const QStringList ven = {u"VEN_ENDCLI"_s, u"VEN_COMPLCLI"_s, u"VEN_BAIRROCLI"_s, u"VEN_MUNCLI"_s, u"VEN_UFCLI"_s};
    struct Case { const char* behaviour; int editing; QStringList fields; QString municipio; };
    const Case cases[] = {{"delivery", 0, ven, u"VEN_MUNCLI"_s}, {"customer", 1, cli, u"MUN_CODIGO"_s},
                          {"supplier", 2, cre, u"MUN_CODIGO"_s}};
    const QString longa = QString(70, u'A');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        auto ds = enderecoEmEdicao(c.fields, c.municipio);
        Dataset* alvos[3] = {nullptr, nullptr, nullptr};
        alvos[c.editing] = ds.get();
        dialogos.clear();
        TfDmComum::VIRuCEP1BuscaEfetuada({enderecoCep(u"PRIMEIRA"_s, u"2304400"_s), enderecoCep(longa, u"2304400"_s)},
                                         alvos[0], alvos[1], alvos[2]);
        EXPECT_TRUE(dialogos.m_messages.isEmpty());
        EXPECT_EQ(ds->fieldByName(c.fields[0]).asString(), (u"RUA "_s + longa).left(60));  // the last address
        EXPECT_EQ(ds->fieldByName(c.fields[2]).asString(), u"CENTRO"_s);
        EXPECT_EQ(ds->fieldByName(c.fields[3]).asInteger(), 2304400);
        EXPECT_EQ(ds->fieldByName(c.fields[4]).asString(), u"CE"_s);
    }
    // A broken IBGE code fills nothing at all and says so.
    auto cliente = enderecoEmEdicao(cli, u"MUN_CODIGO"_s);
    dialogos.clear();
    TfDmComum::VIRuCEP1BuscaEfetuada({enderecoCep(u"BOA"_s, u"2304400"_s), enderecoCep(u"RUIM"_s, u"23O44"_s)}, nullptr,
                                     cliente.get(), nullptr);
    EXPECT_TRUE(cliente->fieldByName(u"CLI_ENDERECO"_s).isNull() || cliente->fieldByName(u"CLI_ENDERECO"_s).asString().isEmpty());
    ASSERT_EQ(dialogos.m_messages.size(), 1);
    EXPECT_TRUE(dialogos.lastMessage().contains(u"IBGE"_s));
    // No dataset in edit: each address in its own message; none found: said once.
    dialogos.clear();
    TfDmComum::VIRuCEP1BuscaEfetuada({enderecoCep(u"UM"_s, u"1"_s), enderecoCep(u"DOIS"_s, u"2"_s)}, nullptr, nullptr, nullptr);
    ASSERT_EQ(dialogos.m_messages.size(), 2);
    EXPECT_EQ(dialogos.m_messages.at(0).text,
              u"Cep: 60000000\rEndereço: RUA UM\rComplemento: APTO 1\rBairro: CENTRO\rCod.IBGE: 1\rMunicipio: FORTALEZA/CEX"_s);
    dialogos.clear();
    TfDmComum::VIRuCEP1BuscaEfetuada({}, nullptr, nullptr, nullptr);
    EXPECT_EQ(dialogos.messageTexts(), QStringList{u"Nenhum Endereço Encontrado"_s});
}

TEST(ImpressaoDav, MailTakesItsSettingsAndKeepsThePasswordEncrypted)
{
    RecordingDialogs dialogos;
    QTemporaryDir dir;
    QFile ini(dir.filePath(u"Ravo.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Email]\r\nHost=smtp.loja.com.br\r\nPort=587\r\nUser=loja\r\nPass=senha-em-claro\r\nTLS=0\r\n");
    ini.close();
    TfDmComum m;
    m.arquivoIni = ini.fileName();
    SmtpSettings usadas;
    m.criaEnvioEmail = [&](const SmtpSettings& s) {
        usadas = s;
        return std::make_unique<RecordingMailSender>();
    };
    EXPECT_TRUE(m.enviarEmail(MailMessage{}));
    EXPECT_EQ(dialogos.lastMessage(), u"Email enviado com sucesso"_s);
    EXPECT_EQ(usadas.host, u"smtp.loja.com.br"_s);
    EXPECT_EQ(usadas.password, u"senha-em-claro"_s);
    EXPECT_FALSE(usadas.tls);  // "0"
    EXPECT_TRUE(usadas.ssl);   // missing
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray gravado = ini.readAll();
    ini.close();
    EXPECT_FALSE(gravado.contains("senha-em-claro"));
    EXPECT_TRUE(gravado.contains("Pass=DZS1:"));

    // A refused send says why and returns false.
    struct Recusa : MailSender {
        void send(const MailMessage&) override { throw UserError(u"Login denied"_s); }
    };
    m.criaEnvioEmail = [](const SmtpSettings&) { return std::make_unique<Recusa>(); };
    EXPECT_FALSE(m.enviarEmail(MailMessage{}));
    EXPECT_EQ(dialogos.lastMessage(), u"Erro no Envio do Email: Login denied"_s);
}

TEST(ImpressaoDav, KeysAreReadOnlyFromOwnerOnlyFilesWithCrLfLines)
{
    QTemporaryDir dir;
    QFile chave(dir.filePath(u"paf.pem"_s));
    ASSERT_TRUE(chave.open(QIODevice::WriteOnly));
    chave.write("-----BEGIN PUBLIC KEY-----\nABC\n-----END PUBLIC KEY-----\n");
    chave.close();
    chave.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(TfDmComum::chaveDeArquivo(chave.fileName()),
              u"-----BEGIN PUBLIC KEY-----\r\nABC\r\n-----END PUBLIC KEY-----"_s);
    chave.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_TRUE(TfDmComum::chaveDeArquivo(chave.fileName()).isEmpty());
    EXPECT_TRUE(TfDmComum::chaveDeArquivo(dir.filePath(u"nenhuma.pem"_s)).isEmpty());
    bool tratado = true;
    TfDmComum::VIRuPosPrinter1GravarLog(u"linha"_s, tratado);
    EXPECT_FALSE(tratado);
}

TEST(ImpressaoDav, TheStoresParameterChoosesTheModelForEachCaller)
{
    Dataset lojas(u"cdsLoja"_s);
    lojas.addField(u"LOJ_CODIGO"_s, FieldType::Integer);
    lojas.createDataSet();
    lojas.append();
    lojas.fieldByName(u"LOJ_CODIGO"_s).setAsInteger(1);
    lojas.post();
    Dataset cplo(u"cdsCplo"_s);
    cplo.addField(u"LOJ_CODIGO"_s, FieldType::Integer);
    cplo.addField(u"PFL_CODIGO"_s, FieldType::Integer);
    cplo.addField(u"CPL_PERFIL"_s, FieldType::String, 10);
    cplo.createDataSet();
    for (const auto& [parametro, valor] : {std::pair{15, u"42"_s}, std::pair{251, u"57"_s}}) {
        cplo.append();
        cplo.fieldByName(u"LOJ_CODIGO"_s).setAsInteger(1);
        cplo.fieldByName(u"PFL_CODIGO"_s).setAsInteger(parametro);
        cplo.fieldByName(u"CPL_PERFIL"_s).setAsString(valor);
        cplo.post();
    }
    TfDmComum m;
    QStringList chamadas;
    for (const QString& rotina : {u"ImpVenda42"_s, u"ImpVenda57"_s})
        m.defineRotina(rotina, [&chamadas, rotina](const QString&, int n) { chamadas << u"%1(%2)"_s.arg(rotina).arg(n); });
    m.imprimeDavDaLoja(Caller::Sales, lojas, cplo, 1, 88);
    m.imprimeDavDaLoja(Caller::Cash, lojas, cplo, 1, 88);
    m.imprimeDavDaLoja(Caller::Cash, lojas, cplo, 2, 88);  // an unknown store prints nothing
    EXPECT_EQ(chamadas, (QStringList{u"ImpVenda42(0)"_s, u"ImpVenda57(88)"_s}));
}
