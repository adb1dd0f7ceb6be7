// The customer register's rules without a window: defaults, rights, the ordered save checks,
// the searches and the CPF/CNPJ correction.
#include "platform/postalcodelookup.h"
#include "registers/creditocliente.h"
#include "registers/dmc.h"
#include "registers/registrosclientes.h"
#include "registers/servicoclientes.h"
#include "tests/registers/clientesfixture.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

struct ClientesFixture : RegistersFixture {
    ClientesFixture()
    {
        listaLojasComEndereco(*this);
        exec(db.attachment(), {u"UPDATE CLIENTES SET LOJ_CODIGO = 1, CLI_CEP = '60000000', CLI_SEXO = 'F', "
                               u"CLI_SITUACAO = 'A', MUN_CODIGO = 2304400, PAI_CODIGO = 1058, CLI_PRECO = '1', "
                               u"CLI_LATITUDE = -3.7, CLI_LONGITUDE = -38.5, CLI_DATAALTERACAO = DATE '2026-01-01' "
                               u"WHERE CLI_CODIGO = 1"_s,
                               u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, LOJ_CODIGO, CLI_CEP, CLI_SEXO, CLI_SITUACAO, "
                               u"MUN_CODIGO, PAI_CODIGO, CLI_PRECO, CLI_IDENTIDADE, CLI_CELULAR, CLI_CELULAR2, "
                               u"CLI_DATAALTERACAO, CLI_LIMITE) VALUES (2, 'MARIA SOUZA', 1, '60000000', 'F', 'A', "
                               u"2304400, 1058, '1', '998877', '85999990000', '85988887777', DATE '2026-01-01', 500)"_s});
    }
    ServicoClientes servico(std::initializer_list<int> rights = {32, 33, 34, 37, 38, 43, 314})
    {
        AmbienteClientes a;
        QList<int> r(rights);
        a.temDireito = [r](int n) { return r.contains(n); };
        a.autoriza = [this](int n) { pedidos.append(n); return autorizar; };
        a.dataServidor = [] { return QDate(2026, 12, 17); };
        a.hora = [] { return QTime(10, 30); };
        a.modoLocal = [this] { return local; };
        a.variavelLoja = [](const QString&) { return QString(); };
        a.usuario = 5;
        return ServicoClientes(clientes, a);
    }
    void parametro(int n, const QString& perfil, double valor = 0)
    {
        setParameter(n, perfil);
        Dataset& p = listNamed(u"cdsCplo"_s);
        p.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, n});
        p.edit();
        p.fieldByName(u"CPL_VALOR"_s).setValue(valor);
        p.post();
    }
    // A new customer with what every save needs.
    void preenche(Dataset& ds, const QString& nome = u"ANA LIMA"_s)
    {
        ds.fieldByName(u"CLI_NOME"_s).setValue(nome);
    }
    QString coluna(qint64 codigo, const QString& col)
    {
        return value(db.attachment(), u"SELECT %1 FROM CLIENTES WHERE CLI_CODIGO = %2"_s.arg(col).arg(codigo));
    }

    RecordingDialogs dialogs;
    RegistrosClientes clientes{con, resolver(), contexto()};
    QList<int> pedidos;
    bool autorizar = false;
    bool local = false;
};

}  // namespace

TEST(ServicoClientes, NewCustomerTakesTheStoresDefaultsAndItsParameters)
{
    ClientesFixture f;
    {
        ServicoClientes s = f.servico();
        ASSERT_TRUE(s.adicionar());
        Dataset& ds = s.cds();
        EXPECT_EQ(s.textoModo(), u"Inclusão"_s);
        EXPECT_EQ(s.campoFoco(), u"CLI_CPF_CNPJ"_s);
        const QList<QPair<const char*, QString>> esperados = {
            {"CLI_DATACADASTRO", u"2026-12-17"_s}, {"USU_CODIGO", u"5"_s}, {"LOJ_CODIGO", u"1"_s},
            {"GPL_CODIGO", u"7"_s}, {"CLI_BOLETO", u"N"_s}, {"CLI_VENDAAPRAZO", u"S"_s}, {"CLI_CONCEITO", u"C"_s},
            {"CLI_TIPO", u"F"_s}, {"CLI_SITUACAO", u"A"_s}, {"CLI_TEMPO", u"12"_s}, {"CLI_SEXO", u"F"_s},
            {"CLI_NACIONALIDADE", u"BRASILEIRA"_s}, {"CLI_UF", u"CE"_s}, {"MUN_CODIGO", u"2304400"_s},
            {"CLI_CEP", u"60000000"_s}, {"CLI_ENDERECO", u"RUA DAS FLORES, "_s}, {"PAI_CODIGO", u"1058"_s},
            {"CLI_PRECO", u"1"_s}, {"CLI_CCC", u"N"_s}, {"CLI_COBRANCA", u"S"_s}};
        for (const auto& [campo, valor] : esperados) {
            SCOPED_TRACE(campo);
            Field& fld = ds.fieldByName(QString::fromLatin1(campo));
            EXPECT_EQ(fld.type() == FieldType::Date ? fld.asDate().toString(Qt::ISODate) : fld.asString(), valor);
        }
        EXPECT_EQ(ds.fieldByName(u"CLI_LIMITE"_s).asCurrency(), Currency());
        s.desfazer();
    }
    f.parametro(292, u"S"_s);
    f.parametro(415, u"N"_s);
    f.parametro(145, u"A"_s);
    f.parametro(281, u"S"_s, 300);
    f.parametro(229, u"S"_s);
    f.parametro(54, u"2"_s);
    ServicoClientes s = f.servico();
    ASSERT_TRUE(s.adicionar());
    Dataset& ds = s.cds();
    EXPECT_EQ(ds.fieldByName(u"CLI_BOLETO"_s).asString(), u"S"_s);
    EXPECT_EQ(ds.fieldByName(u"CLI_VENDAAPRAZO"_s).asString(), u"N"_s);
    EXPECT_EQ(ds.fieldByName(u"CLI_CONCEITO"_s).asString(), u"A"_s);
    EXPECT_EQ(ds.fieldByName(u"CLI_LIMITE"_s).asCurrency(), Currency(300));
    EXPECT_TRUE(ds.fieldByName(u"CLI_CEP"_s).isNull());
    EXPECT_EQ(ds.fieldByName(u"CLI_CCC"_s).asString(), u"S"_s);
    s.desfazer();
}

TEST(ServicoClientes, AddingRefusesLocalModeAndAsksASupervisorWithoutRight32)
{
    ClientesFixture f;
    f.local = true;
    ServicoClientes s = f.servico();
    EXPECT_FALSE(s.adicionar());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Cadastramento somente no Modo ONLINE"_s);
    f.local = false;
    f.dialogs.clear();
    ServicoClientes semDireito = f.servico({});
    EXPECT_FALSE(semDireito.adicionar());
    EXPECT_EQ(f.pedidos, QList<int>{32});
    EXPECT_TRUE(f.dialogs.m_messages.isEmpty());  // no message before the supervisor's dialog
    f.autorizar = true;
    EXPECT_TRUE(semDireito.adicionar());
    semDireito.desfazer();
}

TEST(ServicoClientes, SaveChecksRunInOrderWithTheirMessagesAndFocus)
{
    ClientesFixture f;
    struct Case {
        const char* behaviour;
        QList<QPair<int, double>> parametros;
        QList<QPair<const char*, QVariant>> valores;
        QString mensagem;
        QString foco;
    };
    const Case cases[] = {
        {"a single name", {}, {{"CLI_NOME", u"ANA"_s}}, u"Digite um segundo nome"_s, u"CLI_NOME"_s},
        {"a name ending in a blank", {}, {{"CLI_NOME", u"ANA  "_s}}, u"Digite um segundo nome"_s, u"CLI_NOME"_s},
        {"parameter 231 asks the document", {{231, 0}}, {}, u"Preencha o campo \" CPF/CNPJ\""_s, u"CLI_CPF_CNPJ"_s},
        {"parameter 234, married without spouse", {{234, 0}}, {{"CLI_ESTADOCIVIL", u"C"_s}},
         u"Preencha o campo \" Cônjuge\""_s, u"COJ_CODIGO"_s},
        {"parameter 232 only for persons", {{232, 0}}, {{"CLI_TIPO", u"J"_s}}, QString(), QString()},
        {"parameter 148: first cellphone required", {{148, 1}}, {{"CLI_CELULAR", u"--"_s}},
         u"Preencha o campo \" Celular\""_s, u"CLI_CELULAR"_s},
        {"parameter 148: 22 refused", {{148, 1}}, {{"CLI_CELULAR", u"22987654321"_s}}, u"Celular inválido!"_s,
         u"CLI_CELULAR"_s},
        {"parameter 148: 85 alone", {{148, 0}}, {{"CLI_CELULAR", u"85"_s}}, u"Celular Inválido"_s, u"CLI_CELULAR"_s},
        {"parameter 148 value 2 leaves the first free", {{148, 2}}, {{"CLI_CELULAR", u"22222"_s}},
         u"Preencha o campo \" CLI_CELULAR2\""_s, u"CLI_CELULAR2"_s},
        {"parameter 199 income", {{199, 0}}, {}, u"VALOR RENDA não preenchida"_s, u"CLI_RENDA"_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        f.list(u"cdsCplo"_s, {{u"LOJ_CODIGO"_s, FieldType::Integer}, {u"PFL_CODIGO"_s, FieldType::Integer},
                               {u"CPL_PERFIL"_s, FieldType::String}, {u"CPL_VALOR"_s, FieldType::Numeric}},
               {});
        for (const auto& [n, v] : k.parametros)
            f.parametro(n, u"S"_s, v);
        ServicoClientes s = f.servico();
        ASSERT_TRUE(s.adicionar());
        f.preenche(s.cds());
        for (const auto& [campo, valor] : k.valores)
            s.cds().fieldByName(QString::fromLatin1(campo)).setValue(valor);
        f.dialogs.clear();
        const bool gravou = s.gravar();
        EXPECT_EQ(f.dialogs.lastMessage(), k.mensagem);
        EXPECT_EQ(s.campoFoco(), k.foco);
        EXPECT_EQ(gravou, k.mensagem.isEmpty());
        EXPECT_EQ(s.editando(), !gravou);  // a refusal keeps the edit
        if (s.editando())
            s.desfazer();
    }
}

TEST(ServicoClientes, PlausibleCellphonesFollowTheTable)
{
    const QList<QPair<QString, QString>> cases = {
        {u"11987654321"_s, QString()}, {u"88987654321"_s, QString()}, {u"85987654321"_s, QString()},
        {u"88"_s, u"Celular inválido!"_s}, {u"88 9999"_s, u"Celular inválido!"_s}, {u"85 9999"_s, u"Celular Inválido"_s},
        {u"111234"_s, u"Celular inválido!"_s}, {u"00"_s, u"Celular inválido!"_s}, {u"8889"_s, u"Celular inválido!"_s},
        {u"99123"_s, u"Celular inválido!"_s}, {u"77"_s, u"Celular inválido!"_s}, {u"12"_s, QString()},
    };
    for (const auto& [celular, mensagem] : cases)
        EXPECT_EQ(celularImplausivel(celular), mensagem) << celular.toStdString();
}

TEST(ServicoClientes, SavedNameHasOneBlankAndAFailedApplyKeepsWhatWasTyped)
{
    ClientesFixture f;
    // The database refuses a trade name: the apply fails.
    exec(f.db.attachment(), {u"CREATE EXCEPTION E_RECUSA 'RECUSADO PELO BANCO'"_s,
                             u"CREATE TRIGGER T_RECUSA FOR CLIENTES BEFORE INSERT AS BEGIN "
                             u"IF (NEW.CLI_FANTASIA = 'RECUSA') THEN EXCEPTION E_RECUSA; END"_s});
    ServicoClientes s = f.servico();
    ASSERT_TRUE(s.adicionar());
    f.preenche(s.cds(), u"JOSE  DA   SILVA"_s);
    s.cds().fieldByName(u"CLI_FANTASIA"_s).setValue(u"RECUSA"_s);
    EXPECT_FALSE(s.gravar());
    EXPECT_TRUE(f.dialogs.lastMessage().startsWith(u"Um erro ocorreu ao tentar gravar o registro!!!\rMensagem Original "_s))
        << f.dialogs.lastMessage().toStdString();
    EXPECT_TRUE(s.editando());
    EXPECT_EQ(s.cds().fieldByName(u"CLI_NOME"_s).asString(), u"JOSE DA SILVA"_s);
    EXPECT_EQ(s.textoModo(), u"Inclusão"_s);
    EXPECT_TRUE(f.dialogs.lastMessage().contains(u"RECUSADO PELO BANCO"_s));
    s.cds().fieldByName(u"CLI_FANTASIA"_s).setValue(u"ZE"_s);
    ASSERT_TRUE(s.gravar());
    EXPECT_EQ(s.textoModo(), u"Cabeçalho"_s);
    EXPECT_EQ(f.coluna(s.ultimoNumero(), u"CLI_NOME"_s), u"JOSE DA SILVA"_s);
    EXPECT_EQ(f.coluna(s.ultimoNumero(), u"CLI_CODIGOCONTABIL"_s).toInt() > 0, true);
}

TEST(ServicoClientes, ChangingUnderRightsMarksFieldsForThatEditOnly)
{
    ClientesFixture f;
    {
        ServicoClientes s = f.servico({});
        ASSERT_TRUE(s.localizaCodigo(2));
        EXPECT_FALSE(s.alterar());
        EXPECT_EQ(f.dialogs.lastMessage(), u"Requer Senha. Perfil Usuário 33. Enter Continua"_s);
        EXPECT_FALSE(s.editando());
        f.autorizar = true;
        ASSERT_TRUE(s.alterar());
        Dataset& ds = s.cds();
        EXPECT_TRUE(ds.fieldByName(u"CLI_NOME"_s).readOnly());
        EXPECT_TRUE(ds.fieldByName(u"CLI_SITUACAO"_s).readOnly());
        EXPECT_FALSE(ds.fieldByName(u"CLI_DATANASC"_s).readOnly());  // empty: may be filled
        EXPECT_TRUE(ds.fieldByName(u"CLI_LIMITE"_s).readOnly());      // above zero without 38
        EXPECT_EQ(s.ultimoNumero(), 2);
        // Only the phone changes: the coordinates stay.
        ds.fieldByName(u"CLI_LATITUDE"_s).setValue(-3.5);
        ds.fieldByName(u"CLI_FONE"_s).setValue(u"8532320000"_s);
        ASSERT_TRUE(s.gravar());
        EXPECT_FALSE(ds.fieldByName(u"CLI_NOME"_s).readOnly());
        EXPECT_EQ(f.coluna(2, u"CLI_DATAALTERACAO"_s), u"2026-12-17"_s);
        EXPECT_EQ(f.coluna(2, u"CLI_LATITUDE"_s).toDouble(), -3.5);
        ASSERT_TRUE(s.alterar());
        ds.fieldByName(u"CLI_CEP"_s).setValue(u"01000000"_s);
        ASSERT_TRUE(s.gravar());
        EXPECT_EQ(f.coluna(2, u"CLI_LATITUDE"_s), u"null"_s);
        ASSERT_TRUE(s.alterar());
        ASSERT_TRUE(s.adicionar());  // a new customer after a restricted change: all editable
        EXPECT_FALSE(s.cds().fieldByName(u"CLI_NOME"_s).readOnly());
        s.desfazer();
    }
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_CLIENTEPADRAO = 'S' WHERE CLI_CODIGO = 2"_s});
    f.autorizar = false;
    f.pedidos.clear();
    ServicoClientes s = f.servico({33});
    s.localizaCodigo(2);
    EXPECT_FALSE(s.alterar());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Requer Senha Alterar Cliente Padrão. Perfil Usuário 39. Enter Continua"_s);
    EXPECT_EQ(f.pedidos, QList<int>{39});
}

TEST(ServicoClientes, DeletingWithoutRight34NeedsASupervisor)
{
    ClientesFixture f;
    ServicoClientes s = f.servico({});
    s.localizaCodigo(2);
    EXPECT_FALSE(s.excluir());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Requer Senha. Perfil Usuário 34. Enter Continua"_s);
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
    f.autorizar = true;
    EXPECT_TRUE(s.excluir());
    EXPECT_EQ(f.dialogs.m_questions.size(), 2);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT COUNT(*) FROM CLIENTES WHERE CLI_CODIGO = 2"_s), u"0"_s);
}

TEST(ServicoClientes, ModelSearchesAndTheUpdateWarning)
{
    ClientesFixture f;
    ServicoClientes s = f.servico();
    struct Case { int modelo; QString numero; qint64 codigo; QString mensagem; };
    const Case cases[] = {
        {2, u"52998224725"_s, 1, QString()},      {2, u"11111111111"_s, -1, u"CPF/CNPJ não localizado"_s},
        {3, u"998877"_s, 2, QString()},           {3, u"0"_s, -1, u"DOCUMENTO não localizado"_s},
        {4, u"8533334444"_s, 1, QString()},       {4, u"1"_s, -1, u"TELEFONE não localizado"_s},
        {5, u"85999990000"_s, 2, QString()},      {5, u"1"_s, -1, u"CELULAR não localizado"_s},
        {6, u"85988887777"_s, 2, QString()},      {6, u"' OR 1=1 --"_s, -1, u"CELULAR não localizado"_s},
        {1, u"77"_s, -1, u"Código Não Localizado"_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.numero.toStdString());
        f.dialogs.clear();
        EXPECT_EQ(s.localizaModelo(k.modelo, k.numero), k.codigo > 0);
        EXPECT_EQ(f.dialogs.lastMessage(), k.mensagem);
        if (k.codigo > 0)
            EXPECT_EQ(s.cds().fieldByName(u"CLI_CODIGO"_s).asLargeInt(), k.codigo);
    }
    // Through the two input boxes: "9" ends, then the model and the number.
    f.dialogs.answerText(u"9"_s);
    EXPECT_FALSE(s.pesquisaModelo());
    f.dialogs.answerText(u"2"_s);
    f.dialogs.answerText(u"52998224725"_s);
    EXPECT_TRUE(s.pesquisaModelo());
    EXPECT_EQ(f.dialogs.m_prompts.at(1).titulo, u"Pesquisas"_s);
    EXPECT_TRUE(f.dialogs.m_prompts.at(1).prompt.contains(u"2 - CPF/CNPJ      \n"_s));
    EXPECT_EQ(f.dialogs.m_prompts.at(2).prompt, u"Informe o Número:"_s);

    f.parametro(228, u"S"_s, 300);
    f.dialogs.clear();
    s.localizaCodigo(2);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Atualize o Cadastro. O cliente está a 350 sem atualização"_s);
    f.dialogs.clear();
    s.localizaCodigo(1);  // customer 1 never warns
    EXPECT_TRUE(f.dialogs.m_messages.isEmpty());
}

TEST(ServicoClientes, CorrectingADocumentHandsBackTheCustomersCode)
{
    ClientesFixture f;
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_CPF_CNPJ = '12345678900' WHERE CLI_CODIGO = 2"_s});
    ServicoClientes s = f.servico();
    s.localizaCodigo(1);
    EXPECT_FALSE(s.corrigeCpfCnpj());
    EXPECT_EQ(f.dialogs.lastMessage(), u"CPF já está correto"_s);
    s.localizaCodigo(2);
    f.dialogs.answerText(u"11144477734"_s);
    EXPECT_FALSE(s.corrigeCpfCnpj());
    EXPECT_EQ(f.dialogs.lastMessage(), u"CPF inválido!"_s);
    f.dialogs.answerText(u"11144477735"_s);
    EXPECT_TRUE(s.corrigeCpfCnpj());
    EXPECT_EQ(s.ultimoNumero(), 2);
    EXPECT_EQ(f.coluna(2, u"CLI_CPF_CNPJ"_s), u"11144477735"_s);
    ASSERT_TRUE(s.alterar());
    f.dialogs.clear();
    EXPECT_FALSE(s.corrigeCpfCnpj());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Tabela de Cliente está em modo de edição"_s);
    s.desfazer();
}

TEST(ServicoClientes, RemainingCreditAndPurchasesBySource)
{
    ClientesFixture f;
    ServicoClientes s = f.servico();
    s.localizaCodigo(2);
    EXPECT_EQ(s.creditoRestante(), Currency(500));  // nothing counted: the whole limit
    exec(f.db.attachment(), {
        u"UPDATE OR INSERT INTO FORMASPAG (FPG_CODIGO, FPG_DESCRICAO, FPG_CODIGORES) VALUES (2, 'CARTAO', '4') "
        u"MATCHING (FPG_CODIGO)"_s,
        u"UPDATE OR INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (1, 'PENDENTE') MATCHING (SIT_CODIGO)"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, VEN_TOTALLIQUIDO, VEN_TOTALPP1, "
        u"VEN_TOTALPP2, FUN_CODIGO, CVD_CODIGO) VALUES (70, 1, 2, 1, DATE '2026-11-01', 900, 500, 450, 5, 29)"_s,
        u"INSERT INTO SAIDAS_APOIO (SDA_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, SDA_DATA, SDA_LIQUIDO) "
        u"VALUES (80, 1, 2, 1, DATE '2026-10-01', 300)"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, REC_SITUACAO, REC_VALOR, REC_DATAVENC, FPG_CODIGO, VEN_NUMERO) "
        u"VALUES (1, 2, 'A', 400, DATE '2026-12-01', 1, 70)"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, REC_SITUACAO, REC_VALOR, REC_DATAVENC, FPG_CODIGO, VEN_NUMERO) "
        u"VALUES (2, 2, 'A', 250, DATE '2027-01-01', 1, 70)"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, REC_SITUACAO, REC_VALOR, REC_DATAVENC, FPG_CODIGO, VEN_NUMERO) "
        u"VALUES (3, 2, 'A', 1000, DATE '2027-01-01', 2, 70)"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, REC_SITUACAO, REC_VALOR, REC_VALORPAGO, REC_PORCONTA, "
        u"REC_DATAVENC, FPG_CODIGO, VEN_NUMERO) VALUES (4, 2, 'L', 300, 300, 120, DATE '2026-11-01', 1, 70)"_s,
    });
    EXPECT_EQ(s.creditoRestante(), Currency(-150));  // the card title is not counted

    Dataset& vendas = comprasCliente(f.clientes, 2, u"S"_s, QDate(2026, 12, 17));
    ASSERT_EQ(vendas.recordCount(), 1);
    EXPECT_EQ(vendas.fieldByName(u"NUMERO"_s).asInteger(), 70);
    EXPECT_EQ(vendas.fieldByName(u"VLRTOTALFIN"_s).asCurrency(), Currency(950));
    EXPECT_EQ(vendas.fieldByName(u"VLRRECEBIDO"_s).asCurrency(), Currency(120));  // on account, not paid
    EXPECT_EQ(vendas.fieldByName(u"VLRARECEBER"_s).asCurrency(), Currency(1650));
    EXPECT_EQ(vendas.fieldByName(u"QTDPARCELASATRASADA"_s).asInteger(), 1);
    EXPECT_EQ(vendas.fieldByName(u"VLRVENCIDO"_s).asCurrency(), Currency(400));
    EXPECT_EQ(vendas.fieldByName(u"FUN_APELIDO"_s).asString(), u"ZE"_s);
    EXPECT_EQ(vendas.fieldByName(u"VEN_CANALVENDA"_s).asString().trimmed(), u"WHATSAPP"_s);
    Dataset& saidas = comprasCliente(f.clientes, 2, QString(), QDate(2026, 12, 17));
    ASSERT_EQ(saidas.recordCount(), 1);
    EXPECT_EQ(saidas.fieldByName(u"NUMERO"_s).asInteger(), 80);
    EXPECT_EQ(saidas.fieldByName(u"VEN_CANALVENDA"_s).asString().trimmed(), u"OUTROS"_s);
    f.dialogs.clear();
    EXPECT_TRUE(comprasCliente(f.clientes, 1, u"S"_s, QDate(2026, 12, 17)).isEmpty());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Busca sem resultado!"_s);
    EXPECT_EQ(canalVenda(7), u"CLIENTES"_s);
    EXPECT_EQ(canalVenda(50), u"OUTROS"_s);
}

TEST(ServicoClientes, LimitsPerStoreNeedRight38AndAskForAnotherOnlyAfterANewOne)
{
    ClientesFixture f;
    ServicoClientes semDireito = f.servico({});
    semDireito.localizaCodigo(2);
    EXPECT_FALSE(semDireito.adicionarLimite());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Requer Senha. Perfil Usuário 38. Enter Continua"_s);
    ServicoClientes s = f.servico();
    s.localizaCodigo(2);
    ASSERT_TRUE(s.adicionarLimite());
    EXPECT_EQ(s.modoLimites(), u"Inclusão"_s);
    Dataset& lipa = s.registro().detail(u"Lipa"_s);
    lipa.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    lipa.fieldByName(u"CLP_VALOR"_s).setValue(150);
    f.dialogs.clear();
    f.dialogs.answer(MsgAnswer::Nao);
    ASSERT_TRUE(s.gravarLimite());
    ASSERT_EQ(f.dialogs.m_questions.size(), 1);
    EXPECT_EQ(f.dialogs.m_questions.first().text, u"Adiciona mais um limite ?"_s);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT CLP_VALOR FROM CLI_LIMITE_PARCELA WHERE CLI_CODIGO = 2"_s).toDouble(), 150);
    ASSERT_TRUE(s.alterarLimite());
    lipa.fieldByName(u"CLP_VALOR"_s).setValue(175);
    f.dialogs.clear();
    ASSERT_TRUE(s.gravarLimite());
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
    ASSERT_TRUE(s.excluirLimite());
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
    EXPECT_EQ(value(f.db.attachment(), u"SELECT COUNT(*) FROM CLI_LIMITE_PARCELA"_s), u"0"_s);
}

TEST(ServicoClientes, GuarantorAndTheBirthdayGreeting)
{
    ClientesFixture f;
    QStringList links;
    AmbienteClientes a;
    a.abreLink = [&](const QString& l) { links.append(l); return true; };
    a.enderecoConversa = u"https://conversa.example"_s;
    ServicoClientes s(f.clientes, a);
    s.localizaCodigo(1);
    EXPECT_FALSE(s.fiador());
    EXPECT_EQ(f.dialogs.lastMessage(), u"CLIENTE não possui fiador"_s);
    EXPECT_FALSE(s.saudacaoAniversario());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Cliente sem Telefone de WhatsApp."_s);
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET FIA_CODIGO = 2 WHERE CLI_CODIGO = 1"_s});
    s.localizaCodigo(1);
    ASSERT_TRUE(s.fiador());
    EXPECT_EQ(s.cds().fieldByName(u"CLI_NOME"_s).asString(), u"MARIA SOUZA"_s);
    f.dialogs.answerText(u"Feliz & #aniversário+"_s);
    ASSERT_TRUE(s.saudacaoAniversario());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Mensagem Enviada com sucesso."_s);
    ASSERT_EQ(links.size(), 1);
    const QUrlQuery q{QUrl(links.first())};
    EXPECT_EQ(q.queryItemValue(u"phone"_s, QUrl::FullyDecoded), u"5585999990000"_s);
    EXPECT_TRUE(q.queryItemValue(u"text"_s, QUrl::FullyDecoded).contains(u"\nFeliz & #aniversário+\n\nEmpresa: "_s));
}

TEST(ServicoClientes, TheShortFormReadsFewerParametersChecksLessAndAsks39First)
{
    ClientesFixture f;
    f.parametro(415, u"N"_s);
    f.parametro(229, u"S"_s);
    f.parametro(231, u"S"_s);  // not a short form's check
    AmbienteClientes a;
    a.temDireito = [](int n) { return n == 32; };
    a.autoriza = [&f](int n) { f.pedidos.append(n); return false; };
    a.resumido = true;
    ServicoClientes s(f.clientes, a);
    ASSERT_TRUE(s.adicionar());
    Dataset& ds = s.cds();
    EXPECT_EQ(ds.fieldByName(u"CLI_VENDAAPRAZO"_s).asString(), u"S"_s);
    EXPECT_EQ(ds.fieldByName(u"CLI_CEP"_s).asString(), u"60000000"_s);
    EXPECT_EQ(ds.fieldByName(u"CLI_NUMERO"_s).asString(), u"100"_s);
    EXPECT_FALSE(ds.fieldByName(u"CLI_VENDAAPRAZO"_s).readOnly());
    ds.fieldByName(u"CLI_NOME"_s).setValue(u"ANA"_s);  // one word is enough here
    ds.fieldByName(u"CLI_CPF_CNPJ"_s).setValue(u" "_s);
    ASSERT_TRUE(s.gravar()) << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(f.coluna(s.ultimoNumero(), u"CLI_CPF_CNPJ"_s), u"null"_s);

    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_CLIENTEPADRAO = 'S' WHERE CLI_CODIGO = 2"_s});
    s.localizaCodigo(2);
    EXPECT_FALSE(s.alterar());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Requer Senha alterar Cliente Padrão. Perfil Usuário 39. Enter Continua"_s);
    EXPECT_EQ(f.pedidos, QList<int>{39});

    f.dialogs.answerText(u"3"_s);
    f.dialogs.answerText(u"85999990000"_s);
    EXPECT_TRUE(s.pesquisaModelo());
    EXPECT_EQ(s.ultimoNumero(), 2);
    EXPECT_TRUE(f.dialogs.m_prompts.last().titulo == u"Localiza"_s);
    EXPECT_TRUE(f.dialogs.m_prompts.at(f.dialogs.m_prompts.size() - 2).prompt.startsWith(
        u"==================\r1 - Código        \r2 - CPF/CNPJ      \r3 - 1o. Celular   \r"_s));
}

TEST(ServicoClientes, GeolocationAndDocumentsFromAFolderOfAnotherCase)
{
    ClientesFixture f;
    QStringList enderecos;
    std::optional<std::pair<double, double>> resposta;
    QTemporaryDir ged;
    QDir(ged.path()).mkpath(u"clientes"_s);
    for (const QString& nome : {u"2-rg.pdf"_s, u"2-Contrato.Docx"_s, u"20-outro.pdf"_s, u"2.jpg"_s, u"2-sem"_s}) {
        QFile arquivo(ged.path() + u"/clientes/"_s + nome);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    AmbienteClientes a;
    a.geocodifica = [&](const QString& e) { enderecos.append(e); return resposta; };
    a.pastaDocumentos = ged.path();
    ServicoClientes s(f.clientes, a);
    s.localizaCodigo(2);
    EXPECT_FALSE(s.geolocaliza());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Geolocalização não encontrada"_s);
    EXPECT_EQ(enderecos.value(0), u" , , FORTALEZA, , 60000000"_s);
    resposta = std::pair{-3.7319123, -38.5267};
    ASSERT_TRUE(s.geolocaliza());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Geolocalização efetuada com sucesso"_s);
    EXPECT_EQ(f.coluna(2, u"CLI_LATITUDE"_s).toDouble(), -3.731912);

    EXPECT_EQ(s.documentos(), (QStringList{u"2-CONTRATO.DOCX"_s, u"2-RG.PDF"_s}));
    EXPECT_TRUE(s.foto().endsWith(u"/clientes/2.jpg"_s)) << s.foto().toStdString();
    s.localizaCodigo(1);
    EXPECT_TRUE(s.documentos().isEmpty());
    EXPECT_TRUE(s.foto().isEmpty());
}

TEST(ServicoClientes, PostalCodeLookupUnreachableAndAnswering)
{
    ClientesFixture f;
    RecordingPostalCodeLookup cep;
    ServicoClientes s = f.servico();
    cep.conectado = false;
    EXPECT_FALSE(s.consultaCep(cep));
    EXPECT_EQ(f.dialogs.lastMessage(), u"PC sem Internet. Tente Novamente."_s);
    cep.conectado = true;
    cep.falha = u"Serviço de CEP indisponível"_s;
    s.localizaCodigo(2);
    EXPECT_FALSE(s.consultaCep(cep));
    EXPECT_EQ(f.dialogs.lastMessage(), u"Serviço de CEP indisponível"_s);
    EXPECT_EQ(cep.perguntas, QStringList{u"60000000"_s});
    cep.falha.clear();
    EXPECT_FALSE(s.consultaCep(cep));
    EXPECT_EQ(f.dialogs.lastMessage(), u"Nenhum Endereço Encontrado"_s);
    cep.enderecos = {{u"60000000"_s, u"AVENIDA"_s, u"SANTOS DUMONT"_s, u"LOJA 1"_s, u"ALDEOTA"_s, u"2304400"_s,
                      u"FORTALEZA"_s, u"CE"_s}};
    ASSERT_TRUE(s.alterar());
    ASSERT_TRUE(s.consultaCep(cep));
    EXPECT_EQ(s.cds().fieldByName(u"CLI_ENDERECO"_s).asString(), u"AVENIDA SANTOS DUMONT"_s);
    EXPECT_EQ(s.cds().fieldByName(u"CLI_BAIRRO"_s).asString(), u"ALDEOTA"_s);
    s.desfazer();
    s.abre(0);
    f.dialogs.answerText(u"123"_s);
    EXPECT_FALSE(s.consultaCep(cep));
    EXPECT_EQ(f.dialogs.lastMessage(), u"CEP inválido"_s);
}

TEST(ServicoClientes, TheConsentTermPrintedTwiceAndTheHistoryLines)
{
    ClientesFixture f;
    ServicoClientes s = f.servico();
    s.localizaCodigo(2);
    int previas = 0;
    bool abre = false;
    const auto previa = [&] { ++previas; return abre; };
    EXPECT_FALSE(s.termoLgpd(previa));  // the preview failed: nothing recorded
    EXPECT_EQ(f.coluna(2, u"CLI_IMPRIMIULGPD"_s), u"null"_s);
    abre = true;
    ASSERT_TRUE(s.termoLgpd(previa));
    EXPECT_EQ(f.coluna(2, u"CLI_IMPRIMIULGPD"_s), u"S"_s);
    f.dialogs.clear();
    f.dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(s.termoLgpd(previa));
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Imprime Novamente? "_s);
    EXPECT_EQ(previas, 2);
    f.dialogs.answer(MsgAnswer::Sim);
    EXPECT_TRUE(s.termoLgpd(previa));
    EXPECT_EQ(previas, 3);

    Tdmc modulo(f.con, f.resolver(), f.contexto());
    Dataset& hisc = modulo.cdsHisc();
    s.preencheHistorico(hisc);
    ASSERT_EQ(hisc.recordCount(), 11);
    hisc.first();
    EXPECT_EQ(hisc.fieldByName(u"HCL_DESCRICAO"_s).asString(), u"QTD. DE TÍTULOS ABERTOS"_s);
    EXPECT_EQ(hisc.fieldByName(u"HCL_VALOR"_s).asString(), u"0"_s);
    hisc.next();
    EXPECT_EQ(hisc.fieldByName(u"HCL_VALOR"_s).asString(), u"0,00"_s);
}

TEST(ServicoClientes, ReferencesAndContactsFollowTheirOwnCycle)
{
    using S = ServicoClientes::Satelite;
    ClientesFixture f;
    exec(f.db.attachment(), {u"INSERT INTO REFCLIENTES (REF_CODIGO, REF_NOME, REF_FONE1, REF_TIPO) VALUES "
                             u"(7, 'MAGAZINE SOL', '8532320000', 'C')"_s});
    ServicoClientes s = f.servico({});  // no right 34: deleting asks a supervisor
    s.localizaCodigo(2);
    ASSERT_TRUE(s.adicionar(S::Referencias));
    EXPECT_EQ(s.modo(S::Referencias), u"Inclusão"_s);
    EXPECT_EQ(s.campoFoco(), u"REF_CODIGO"_s);
    Dataset& refe = s.detalhe(S::Referencias);
    EXPECT_EQ(thrownMessage([&] { refe.fieldByName(u"REF_CODIGO"_s).setValue(99); }),
              u"REFERÊNCIA não cadastrada"_s);
    refe.fieldByName(u"REF_CODIGO"_s).setValue(7);
    EXPECT_EQ(refe.fieldByName(u"REF_NOME"_s).asString(), u"MAGAZINE SOL"_s);
    refe.fieldByName(u"RFC_VRCOMPROMETIDO"_s).setValue(250);
    f.dialogs.answer(MsgAnswer::Sim);  // another one, please
    ASSERT_TRUE(s.gravar(S::Referencias));
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Lança mais uma referência?"_s);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT RFC_VRCOMPROMETIDO FROM REFCOMERCIAIS WHERE CLI_CODIGO = 2"_s).toDouble(),
              250);
    EXPECT_EQ(s.modo(S::Referencias), u"Inclusão"_s);
    EXPECT_EQ(thrownMessage([&] { refe.fieldByName(u"REF_CODIGO"_s).setValue(7); }),
              u"REFERÊNCIA já existente neste cliente"_s);
    s.desfazer(S::Referencias);
    EXPECT_EQ(s.modo(S::Referencias), u"Cabeçalho"_s);

    // Changing asks nothing afterwards; deleting needs right 34 or a supervisor, then two questions.
    ASSERT_TRUE(s.alterar(S::Referencias));
    refe.fieldByName(u"RFC_VRCOMPROMETIDO"_s).setValue(300);
    f.dialogs.clear();
    ASSERT_TRUE(s.gravar(S::Referencias));
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
    f.dialogs.clear();
    EXPECT_FALSE(s.excluir(S::Referencias));
    EXPECT_EQ(f.pedidos, (QList<int>{34}));
    EXPECT_TRUE(f.dialogs.m_messages.isEmpty());  // no message before the supervisor's dialog
    f.autorizar = true;
    f.dialogs.answer(MsgAnswer::Sim);
    f.dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(s.excluir(S::Referencias));
    EXPECT_EQ(value(f.db.attachment(), u"SELECT COUNT(*) FROM REFCOMERCIAIS"_s), u"0"_s);

    // Contacts: the question only after a new one; a missing name is refused.
    ASSERT_TRUE(s.adicionar(S::Contatos));
    Dataset& cont = s.detalhe(S::Contatos);
    EXPECT_FALSE(s.gravar(S::Contatos));
    cont.fieldByName(u"CTC_NOME"_s).setValue(u"JOANA"_s);
    f.dialogs.clear();
    f.dialogs.answer(MsgAnswer::Nao);
    ASSERT_TRUE(s.gravar(S::Contatos));
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Adiciona mais contato? "_s);
    EXPECT_GT(value(f.db.attachment(), u"SELECT CTC_CODIGO FROM CONTATOSCLIENTES WHERE CLI_CODIGO = 2"_s).toInt(), 0);

    // While the customer is edited its lists wait.
    ASSERT_TRUE(s.alterar());
    EXPECT_FALSE(s.adicionar(S::Contatos));
    s.desfazer();
}

TEST(ServicoClientes, UndoingTheOnlyReferenceStartsAnotherWhenTheStoreAsksForOne)
{
    using S = ServicoClientes::Satelite;
    ClientesFixture f;
    f.parametro(235, u"S"_s);
    ServicoClientes s = f.servico();
    s.localizaCodigo(2);
    ASSERT_TRUE(s.adicionar(S::Referencias));
    s.desfazer(S::Referencias);
    EXPECT_EQ(s.modo(S::Referencias), u"Inclusão"_s);
    EXPECT_EQ(s.detalhe(S::Referencias).state(), Dataset::State::Insert);
}

TEST(ServicoClientes, BirthdaysOfADayAndMonth)
{
    ClientesFixture f;
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_DATANASC = DATE '1988-02-29' WHERE CLI_CODIGO = 2"_s,
                             u"UPDATE CLIENTES SET CLI_DATANASC = DATE '1990-03-01' WHERE CLI_CODIGO = 1"_s});
    ServicoClientes s = f.servico();
    ASSERT_TRUE(s.pesquisaAniversariantes(QDate(2028, 2, 29)));
    ASSERT_EQ(s.aniversariantes()->recordCount(), 1);
    EXPECT_EQ(s.aniversariantes()->fieldByName(u"CLI_CODIGO"_s).asInteger(), 2);
    EXPECT_EQ(s.aniversariantes()->fieldByName(u"CLI_QTDANIV"_s).asInteger(), 1);
    EXPECT_FALSE(s.pesquisaAniversariantes(QDate(2026, 2, 28)));
    EXPECT_EQ(f.dialogs.lastMessage(), u"Busca sem resultado!"_s);
}
