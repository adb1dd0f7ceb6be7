// The CNPJ lookup against a local server for each provider, and the supplier or customer it
// registers or brings up to date.
#include "data/modules/registrosbasicos.h"
#include "platform/consultacnpj.h"
#include "registers/cadastrocnpj.h"
#include "registers/registrosclientes.h"
#include "tests/registers/clientesfixture.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/servidorhttplocal.h"

#include "registers/fconsultacnpj.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

const QByteArray kBrasilApi = R"({"cnpj":"11222333000181","razao_social":"EMPRESA  TESTE LTDA","nome_fantasia":"TESTE",
 "descricao_tipo_de_logradouro":"RUA","logradouro":"DAS FLORES","numero":"1234567","complemento":"SALA 2",
 "bairro":"ALDEOTA","municipio":"FORTALEZA","uf":"CE","cep":"60000000","descricao_situacao_cadastral":"ATIVA",
 "email":"contato@teste.com","ddd_telefone_1":"8533334444","cnae_fiscal":4711302,
 "cnae_fiscal_descricao":"Comércio varejista","descricao_identificador_matriz_filial":"MATRIZ",
 "cnaes_secundarios":[{"codigo":4712100,"descricao":"Minimercados"}]})";
const QByteArray kReceitaWs = R"({"status":"OK","tipo":"MATRIZ","nome":"EMPRESA TESTE LTDA","fantasia":"TESTE",
 "logradouro":"RUA DAS FLORES","numero":"10","complemento":"","bairro":"ALDEOTA","municipio":"FORTALEZA","uf":"CE",
 "cep":"60.000-000","situacao":"ATIVA","email":"","telefone":"(85) 3333-4444",
 "atividade_principal":[{"code":"47.11-3-02","text":"Comércio varejista"}],
 "atividades_secundarias":[{"code":"47.12-1-00","text":"Minimercados"},{"code":"47.21-1-02","text":"Padaria"}]})";
const QByteArray kCnpjWs = R"({"razao_social":"EMPRESA TESTE LTDA","estabelecimento":{"tipo":"Matriz",
 "nome_fantasia":"TESTE","tipo_logradouro":"Rua","logradouro":"DAS FLORES","numero":"10","complemento":null,
 "bairro":"ALDEOTA","cidade":{"nome":"Fortaleza"},"estado":{"sigla":"CE"},"cep":"60000000",
 "situacao_cadastral":"Ativa","email":null,"ddd1":"85","telefone1":"33334444",
 "atividade_principal":{"id":"4711302","descricao":"Comércio varejista"},"atividades_secundarias":[]}})";

struct CnpjFixture : RegistersFixture {
    CnpjFixture() { listaLojasComEndereco(*this); }
    CadastroCNPJ cadastro()
    {
        AmbienteCNPJ a;
        a.dataServidor = [] { return QDate(2026, 12, 17); };
        a.usuario = 5;
        a.loja = 1;
        a.ufLoja = u"CE"_s;
        a.municipioLoja = 2304400;
        a.tabelaPreco = u"1"_s;
        a.pesquisa = [this](const QString& kind) {
            pesquisas.append(kind);
            return escolha;
        };
        return CadastroCNPJ(basicos, clientes, a);
    }
    QString linha(const QString& sql) { return value(db.attachment(), sql); }
    DadosCNPJ dados()
    {
        return {u"11.222.333/0001-81"_s, u"EMPRESA TESTE LTDA"_s, u"TESTE"_s, u"RUA DAS FLORES"_s, u"1234567"_s,
                u"SALA 2"_s, u"ALDEOTA"_s, u"fortaleza"_s, u"CE"_s, u"60.000-000"_s, QString(), u"a@b.com"_s,
                u"(85) 3333-4444"_s};
    }
    RecordingDialogs dialogs;
    RegistrosBasicos basicos{con, resolver(), contexto()};
    RegistrosClientes clientes{con, resolver(), contexto()};
    QStringList pesquisas;
    std::optional<qint64> escolha;
};

}  // namespace

TEST(TVIRuConsultaCNPJ, EachProviderFillsTheAnswer)
{
    ServidorHttpLocal s;
    ASSERT_FALSE(s.url().isEmpty());
    struct Case { TVIRuCNPJProvedorWS provedor; QByteArray corpo; QString endereco; QString telefone; int cnaes; };
    const Case cases[] = {
        {cwsBrasilAPI, kBrasilApi, u"RUA DAS FLORES"_s, u"8533334444"_s, 1},
        {cwsReceitaWS, kReceitaWs, u"RUA DAS FLORES"_s, u"(85) 3333-4444"_s, 2},
        {cwsCNPJWS, kCnpjWs, u"Rua DAS FLORES"_s, u"8533334444"_s, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.provedor));
        TVIRuConsultaCNPJ c;
        c.Provedor = k.provedor;
        c.EnderecoBase[k.provedor] = s.url() + u"/cnpj/"_s;
        s.responde(200, k.corpo);
        ASSERT_TRUE(c.Consulta(u"11.222.333/0001-81"_s)) << c.Erro.toStdString();
        EXPECT_EQ(s.pedidos().last(), u"/cnpj/11222333000181"_s);
        EXPECT_TRUE(c.RazaoSocial.startsWith(u"EMPRESA"_s));
        EXPECT_EQ(c.Endereco, k.endereco);
        EXPECT_EQ(c.Cidade.toUpper(), u"FORTALEZA"_s);
        EXPECT_EQ(c.UF, u"CE"_s);
        EXPECT_EQ(c.Telefone, k.telefone);
        EXPECT_TRUE(c.CNAE1.contains(u"Comércio varejista"_s));
        EXPECT_EQ(c.CNAE2.size(), k.cnaes);
    }
    TVIRuConsultaCNPJ c;
    c.EnderecoBase[cwsReceitaWS] = s.url() + u"/cnpj/"_s;
    s.responde(200, R"({"status":"ERROR","message":"CNPJ inválido"})");
    EXPECT_FALSE(c.Consulta(u"11222333000181"_s));
    EXPECT_EQ(c.Erro, u"CNPJ inválido"_s);
    s.responde(429, "Too many requests");
    EXPECT_FALSE(c.Consulta(u"11222333000181"_s));
    EXPECT_TRUE(c.RazaoSocial.isEmpty());
    c.Provedor = cwsNenhum;
    EXPECT_FALSE(c.Consulta(u"11222333000181"_s));
    EXPECT_FALSE(c.Consulta(u"123/../x"_s));  // only 14 digits ever reach the address
}

TEST(CadastroCNPJ, NewAndUpdatedSupplierAndCustomer)
{
    CnpjFixture f;
    exec(f.db.attachment(), {u"INSERT INTO CREDORES (CRE_CODIGO, CRE_NOME, CRE_SITUACAO, CRE_TIPO, CRE_CNPJ, "
                             u"CRE_DATACADASTRO) VALUES (9, 'ANTIGO', 'I', 'C', '11444777000161', DATE '2020-01-01')"_s});
    CadastroCNPJ c = f.cadastro();
    DadosCNPJ d = f.dados();
    d.cep.clear();
    d.endereco.clear();
    d.uf.clear();
    ASSERT_TRUE(c.fornecedor(d)) << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(f.dialogs.lastMessage(), u"FORNECEDOR cadastrado com sucesso!"_s);
    EXPECT_EQ(f.linha(u"SELECT CRE_CEP || '|' || CRE_ENDERECO || '|' || CRE_UF || '|' || CRE_NUMERO || '|' || "
                      u"CRE_FONE || '|' || MUN_CODIGO || '|' || CRE_TIPO FROM CREDORES WHERE CRE_CNPJ = "
                      u"'11222333000181'"_s),
              u"60000000|S/E|CE|123456|85-33334444|2304400|F"_s);

    // The creditor holding another CNPJ becomes a supplier and keeps its registration date.
    d = f.dados();
    d.cnpj = u"11.444.777/0001-61"_s;
    d.telefone = u"85 99999 8888"_s;
    ASSERT_TRUE(c.fornecedor(d));
    EXPECT_EQ(f.dialogs.lastMessage(), u"FORNECEDOR atualizado com sucesso!"_s);
    EXPECT_EQ(f.linha(u"SELECT CRE_TIPO || '|' || CRE_SITUACAO || '|' || CRE_DATACADASTRO || '|' || CRE_DATAALTERACAO "
                      u"|| '|' || CRE_CELULAR || '|' || CRE_NOME FROM CREDORES WHERE CRE_CODIGO = 9"_s),
              u"F|I|2020-01-01|2026-12-17|85-999998888|EMPRESA TESTE LTDA"_s);

    // A new customer, then the same CNPJ again updates it, keeping document and price table.
    d = f.dados();
    ASSERT_TRUE(c.cliente(d)) << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(f.dialogs.lastMessage(), u"CLIENTE cadastrado com sucesso!"_s);
    const QString codigo = f.linha(u"SELECT CLI_CODIGO FROM CLIENTES WHERE CLI_CPF_CNPJ = '11222333000181'"_s);
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_PRECO = '3', CLI_DATACADASTRO = DATE '2021-05-05' "
                             u"WHERE CLI_CODIGO = %1"_s.arg(codigo)});
    d.razaoSocial = u"EMPRESA NOVA LTDA"_s;
    d.ie = u"061234567"_s;
    ASSERT_TRUE(c.cliente(d));
    EXPECT_EQ(f.dialogs.lastMessage(), u"CLIENTE atualizado com sucesso!"_s);
    EXPECT_EQ(f.linha(u"SELECT CLI_NOME || '|' || CLI_TIPO || '|' || CLI_PRECO || '|' || CLI_DATACADASTRO || '|' || "
                      u"CLI_DATAALTERACAO || '|' || CLI_IDENTIDADE || '|' || CLI_FONE FROM CLIENTES WHERE CLI_CODIGO = %1"_s
                          .arg(codigo)),
              u"EMPRESA NOVA LTDA|J|3|2021-05-05|2026-12-17|061234567|85-33334444"_s);
}

TEST(CadastroCNPJ, MissingCityAndTelephonesByLength)
{
    CnpjFixture f;
    CadastroCNPJ c = f.cadastro();
    DadosCNPJ d = f.dados();
    d.cidade = u"CIDADE QUE NAO HA"_s;
    f.escolha = 0;  // picked nothing usable: the store's municipality
    ASSERT_TRUE(c.fornecedor(d));
    EXPECT_EQ(f.dialogs.m_messages.first().text, u"CIDADE: CIDADE QUE NAO HA não encontrada na tabela do IBGE"_s);
    EXPECT_EQ(f.pesquisas, QStringList{u"Muni"_s});
    EXPECT_EQ(f.linha(u"SELECT MUN_CODIGO FROM CREDORES WHERE CRE_CNPJ = '11222333000181'"_s), u"2304400"_s);
    // A customer whose city search was closed: the required municipality keeps the save back.
    f.escolha.reset();
    f.dialogs.clear();
    EXPECT_FALSE(c.cliente(d));
    EXPECT_TRUE(f.dialogs.lastMessage().startsWith(u"Preencha o campo"_s)) << f.dialogs.lastMessage().toStdString();
    f.clientes.registro(u"Clie"_s).cds().cancel();

    const QList<QPair<QString, QString>> telefones = {
        {u"3333-4444"_s, QString()}, {u"9 9999-8888"_s, QString()}, {u"(85) 3333-4444"_s, u"85-33334444"_s},
        {u"(85) 99999-8888"_s, u"85-999998888"_s}, {u"+55 85 3333-4444"_s, QString()}};
    for (const auto& [texto, esperado] : telefones)
        EXPECT_EQ(telefoneCNPJ(texto, nullptr), esperado) << texto.toStdString();
}

TEST(TfConsultaCNPJ, TheAnswerFillsTheBoxesAndTheChosenModelRegisters)
{
    CnpjFixture f;
    ServidorHttpLocal s;
    s.responde(200, kBrasilApi);
    AmbienteCNPJ a;
    a.dataServidor = [] { return QDate(2026, 12, 17); };
    a.loja = 1;
    a.tabelaPreco = u"1"_s;
    TfConsultaCNPJ form(f.basicos, f.clientes, a, u"11.222.333/0001-81"_s);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Consulta por CNPJ "_s);
    EXPECT_EQ(form.provedores()->currentText(), u"cwsReceitaWS"_s);
    form.provedores()->setCurrentIndex(1);
    form.consulta().EnderecoBase[cwsBrasilAPI] = s.url() + u"/"_s;
    form.btnConsultarClick();
    EXPECT_EQ(form.caixa(u"edtRazaoSocial"_s)->text(), u"EMPRESA  TESTE LTDA"_s);
    EXPECT_EQ(form.caixa(u"EdtComplemento"_s)->text(), u"SALA 2"_s);
    EXPECT_EQ(form.cnaes()->count(), 1);
    f.dialogs.answerText(u"3"_s);
    form.btnOkClick();
    EXPECT_EQ(f.linha(u"SELECT COUNT(*) FROM CLIENTES WHERE CLI_CPF_CNPJ = '11222333000181'"_s), u"0"_s);
    f.dialogs.answerText(u"2"_s);
    form.btnOkClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"CLIENTE cadastrado com sucesso!"_s);
    EXPECT_EQ(f.linha(u"SELECT CLI_NUMERO || '|' || CLI_FONE FROM CLIENTES WHERE CLI_CPF_CNPJ = '11222333000181'"_s),
              u"123456|85-33334444"_s);
}
