#include "data/modules/registrolojas.h"

#include "core/dialogs.h"
#include "core/secrets.h"
#include "core/usererror.h"
#include "data/activitylog.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/registerdeclaration.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/modules/detalheslojas.h"
#include "data/modules/dma.h"
#include "data/modules/loginsession.h"

#include <limits>

namespace {

using Codes = QList<QPair<QString, QString>>;

const Codes kSimNao = {{QStringLiteral("S"), QStringLiteral("SIM")}, {QStringLiteral("N"), QStringLiteral("NÃO")}};
const Codes kEstoque = {{QStringLiteral("P"), QStringLiteral("POSITIVO")}, {QStringLiteral("N"), QStringLiteral("NEGATIVO")}};

}  // namespace

QList<QPair<QString, QString>> ufsBrasil()
{
    Codes list;
    for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "DF", "CE", "ES", "GO", "MA", "MG", "MS", "PA", "PB",
                           "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        list.append({QString::fromLatin1(uf), QString::fromLatin1(uf)});
    return list;
}

namespace {

const QString kSqlCplo = QStringLiteral(
    "SELECT CPL.LOJ_CODIGO, CPL.PFL_CODIGO, CPL.CPL_PERFIL, CPL.CPL_VALOR, PFL.PFL_DESCRICAO "
    "FROM CONFIG_PERFIL_LOJAS CPL INNER JOIN PERFIL_LOJAS PFL ON PFL.PFL_CODIGO = CPL.PFL_CODIGO "
    "WHERE CPL.LOJ_CODIGO = :LOJ_CODIGO ORDER BY CPL.PFL_CODIGO");

const QString kAcessoRestrito = QStringLiteral("Acesso restrito a ZENTRAVOLO");
const QString& kFalhou = kTransacoesNaoEfetivadasMinusculas;

}  // namespace

namespace {

const QString kMascaraFone = QStringLiteral("99-9999#9999;1;_");
const QString kDinheiro = QStringLiteral("###,##0.00");

}  // namespace

const RegisterDeclaration& registroLojas()
{
    static const RegisterDeclaration decl = comDetalhesLoja(
        RegisterDeclaration(QStringLiteral("Loja"), QStringLiteral("LOJAS"), QStringLiteral("LOJ_CODIGO"))
            .caption(QStringLiteral("Dazuziv Ezirozired - Lojas"))
            .module(2)
            .descriptionField(QStringLiteral("LOJ_NOMEABR"))
            .listing(QStringLiteral("LISTAGEM DE LOJAS"))
            .activityLog(QStringLiteral("LJ"), QStringLiteral("LOJ"))
            .dataPage(QStringLiteral("Lojas"))
            .pages({QStringLiteral("Dados Tributários"), QStringLiteral("Dados para Markup"), QStringLiteral("APIs 1")})
            // Identification, address and contacts.
            .field(QStringLiteral("LOJ_CODIGO"), QStringLiteral("Código Loja")).required().width(6).at(0, 0)
            .field(QStringLiteral("LOJ_NOME"), QStringLiteral("Nome")).required().upperCase().at(0, 1)
            .field(QStringLiteral("LOJ_FANTASIA"), QStringLiteral("Fantasia")).upperCase().at(0, 2)
            .field(QStringLiteral("LOJ_NOMEABR"), QStringLiteral("Nome Abreviado")).required().upperCase().width(6).at(0, 3)
            .field(QStringLiteral("LOJ_ENDERECO"), QStringLiteral("Endereço")).required().upperCase().at(1, 0)
            .field(QStringLiteral("LOJ_NUMERO"), QStringLiteral("No.")).width(6).at(1, 1)
            .field(QStringLiteral("LOJ_COMPL_ENDERECO"), QStringLiteral("Compl. Endereço")).upperCase().at(1, 2)
            .field(QStringLiteral("LOJ_CEP"), QStringLiteral("CEP")).required().mask(QStringLiteral("99999999;1;_")).width(9).at(2, 0)
            .field(QStringLiteral("LOJ_BAIRRO"), QStringLiteral("Bairro")).required().upperCase().at(2, 1)
            .field(QStringLiteral("MUN_CODIGO"), QStringLiteral("Código / Município")).width(8).at(2, 2)
                .code(CodeCheck::byColumn(QStringLiteral("MUNICIPIOS"), QStringLiteral("MUN_CODIGO"), QStringLiteral("MUN_NOME"), QStringLiteral("MUN_NOME"), QStringLiteral("Município Não Cadastrado")).search(QStringLiteral("Muni"), QStringLiteral("Pesquisa ( municípios )")))
            .field(QStringLiteral("MUN_NOME"), QStringLiteral("Município")).readOnly().notInGrid().at(2, 3)
            .field(QStringLiteral("LOJ_UF"), QStringLiteral("Estado ( uf )")).required().choices(ufsBrasil()).at(2, 4)
            .field(QStringLiteral("LOJ_FONE"), QStringLiteral("Fone")).mask(kMascaraFone).width(12).at(3, 0)
            .field(QStringLiteral("LOJ_CELULAR"), QStringLiteral("Celular")).mask(kMascaraFone).width(12).at(3, 1)
            .field(QStringLiteral("LOJ_FAX"), QStringLiteral("Fax")).mask(kMascaraFone).width(12).at(3, 2)
            .field(QStringLiteral("LOJ_FONESAC"), QStringLiteral("Fone SAC")).mask(kMascaraFone).width(14).at(3, 3)
            .field(QStringLiteral("LOJ_CONTATO"), QStringLiteral("Contato")).upperCase().at(3, 4)
            .field(QStringLiteral("LOJ_CNPJ"), QStringLiteral("CNPJ")).mask(QStringLiteral("99999999999999;1;_")).width(16).at(4, 0)
            .field(QStringLiteral("LOJ_CGF"), QStringLiteral("Inscr. Estadual (I.E)")).at(4, 1)
            .field(QStringLiteral("LOJ_INSC_MUNICIPAL"), QStringLiteral("Incr. Municipal (I.M.)")).at(4, 2)
            .field(QStringLiteral("LOJ_CNAE"), QStringLiteral("CNAE")).at(4, 3)
            .field(QStringLiteral("LOJ_SUFRAMA"), QStringLiteral("Suframa")).at(4, 4)
            .field(QStringLiteral("GPL_CODIGO"), QStringLiteral("Código / Grupo de Lojas")).required().width(6).at(5, 0)
                .code(CodeCheck::byColumn(QStringLiteral("GRUPOSLOJAS"), QStringLiteral("GPL_CODIGO"), QStringLiteral("GPL_DESCRICAO"), QStringLiteral("GPL_DESCRICAO"), QStringLiteral("GRUPO DE LOJAS não cadastrado")).search(QStringLiteral("GPLJ"), QStringLiteral("Pesquisa ( grupo de lojas )")))
            .field(QStringLiteral("GPL_DESCRICAO"), QStringLiteral("Grupo de Lojas")).readOnly().notInGrid().at(5, 1)
            .field(QStringLiteral("LOJ_SITUACAO"), QStringLiteral("Situação"))
                .choices({{QStringLiteral("A"), QStringLiteral("ATIVA")}, {QStringLiteral("I"), QStringLiteral("INATIVA")}}).at(5, 2)
            .field(QStringLiteral("LOJ_ESTOQUEATUAL"), QStringLiteral("Estoque Gerencial")).choices(kEstoque).at(5, 3)
            .field(QStringLiteral("LOJ_ESTOQUEAPOIO"), QStringLiteral("Estoque Fiscal")).choices(kEstoque).at(5, 4)
            .field(QStringLiteral("LOJ_EMAIL"), QStringLiteral("Email")).at(6, 0)
            .field(QStringLiteral("LOJ_SITE"), QStringLiteral("Site")).at(6, 1)
            .field(QStringLiteral("LOJ_POP_IBGE"), QStringLiteral("População Municipal")).at(6, 2)
            .field(QStringLiteral("LOJ_AREAVENDA"), QStringLiteral("Área de Venda M2")).mask(QStringLiteral("###,##0.00")).at(6, 3)
            .field(QStringLiteral("LOJ_PERCCOMISSAO"), QStringLiteral("Com.Vendedor")).mask(QStringLiteral("###,##0.00")).at(6, 4)
            .field(QStringLiteral("USU_CODIGO"), QStringLiteral("Usuario")).readOnly().width(6).at(7, 0)
            .field(QStringLiteral("LOJ_QRCODE"), QStringLiteral("Qr CODE")).at(7, 1)
            .field(QStringLiteral("LOJ_CERT_AUTORIZACAO_SECAP"), QStringLiteral("Cert. Autorização SECAP")).at(7, 2)
            // Loyalty points and the popular-pharmacy programme.
            .field(QStringLiteral("LOJ_QTDPONTOSPORVALOR"), QStringLiteral("Quantidade")).at(8, 0)
                .group(QStringLiteral("CONFIGURAÇÃO DE PONTUAÇÃO"))
            .field(QStringLiteral("LOJ_VALORPONTO"), QStringLiteral("Valor Unitário")).mask(QStringLiteral("###,##0.00")).at(8, 1)
            .field(QStringLiteral("LOJ_PERCCREDITOCLIENTE"), QStringLiteral("% Crédito")).mask(QStringLiteral("###,##0.00")).at(8, 2)
            .field(QStringLiteral("LOJ_LOGINFP"), QStringLiteral("Login")).secret().at(9, 0)
                .group(QStringLiteral("CONFIGURAÇÃO DO FARMÁCIA POPLULAR"))
            .field(QStringLiteral("LOJ_SENHAFP"), QStringLiteral("Senha")).secret().notInGrid().at(9, 1)
            .field(QStringLiteral("LOJ_CNPJFP"), QStringLiteral("CNPJ")).at(9, 2)
            .field(QStringLiteral("LOJ_RESPONSAVELFP"), QStringLiteral("Responsável")).upperCase().at(9, 3)
            // Tax data.
            .field(QStringLiteral("LOJ_CRT"), QStringLiteral("CRT de ICMS")).page(1)
                .group(QStringLiteral("DADOS TRIBUTÁRIOS E RELACIONADOS"))
                .choices({{QStringLiteral("0"), QStringLiteral("0 - SIMPLES NACIONAL ")},
                          {QStringLiteral("1"), QStringLiteral("1 - SIMPLES NACIONAL EXCESSO DE RECEITA")},
                          {QStringLiteral("2"), QStringLiteral("2 - REGIME NORMAL")},
                          {QStringLiteral("3"), QStringLiteral("3 - MEI")}})
            .field(QStringLiteral("LOJ_CRTPISCOFINS"), QStringLiteral("CRT Contribuição Federal")).page(1)
                .choices({{QStringLiteral("1"), QStringLiteral("NÃO-CUMULATIVO")}, {QStringLiteral("2"), QStringLiteral("CUMULATIVO")},
                          {QStringLiteral("3"), QStringLiteral("NÃO-CUMULATIVO E CUMULATIVO")}})
            .field(QStringLiteral("LOJ_TIPOCNAE"), QStringLiteral("Tipo de CNAE")).page(1)
                .choices({{QStringLiteral("1"), QStringLiteral("VAREJISTA")}, {QStringLiteral("2"), QStringLiteral("ATACADISTA")}})
            .field(QStringLiteral("LOJ_CALCICMSST"), QStringLiteral("Calc. Icms ST")).page(1).choices(kSimNao)
            .field(QStringLiteral("LOJ_DECRETO32900"), QStringLiteral("Decr.32900(ce)")).page(1).choices(kSimNao)
            .field(QStringLiteral("LOJ_COD_DCTF"), QStringLiteral("Contrib. Previdenciária  (dctf)")).page(1)
            .field(QStringLiteral("LOJ_COD_DCTF_PIS"), QStringLiteral("Contribuição PIS(dctf)")).page(1)
            .field(QStringLiteral("LOJ_COD_DCTF_COFINS"), QStringLiteral("Contribuição COFINS(dctf)")).page(1)
            .field(QStringLiteral("EXP_CODIGO"), QStringLiteral("ID.Exportador")).page(1)
            .field(QStringLiteral("LOJ_CODATIVIDADE"), QStringLiteral("ID.Ativ. Serviço")).page(1)
            .field(QStringLiteral("LOJ_RNTRC"), QStringLiteral("ID. RNTRC")).page(1)
            .field(QStringLiteral("LOJ_CODIGOMAT"), QStringLiteral("Cód. Matriz")).page(1)
            .field(QStringLiteral("PRE_CODIGO"), QStringLiteral("Cód. Contador")).page(1)
            .field(QStringLiteral("CLI_CODIGO"), QStringLiteral("Cód. Cliente")).page(1)
            .field(QStringLiteral("CRE_CODIGO"), QStringLiteral("Cód.Fornec.")).page(1)
            .field(QStringLiteral("CEN_CODIGO"), QStringLiteral("Centro Custo")).page(1)
            .field(QStringLiteral("LOJ_CODIGOCONTABIL"), QStringLiteral("Cód. Contábil")).page(1)
            .field(QStringLiteral("LOJ_CHAVECLIENTECONTABILIDADE"), QStringLiteral("Chave do Cliente na Contabilidade"))
                .page(1).secret().notInGrid()
            .field(QStringLiteral("LOJ_OBSNFE"), QStringLiteral("Observações da NFe")).page(1)
            .field(QStringLiteral("LOJ_OBSPDV"), QStringLiteral("Observações PDV")).page(1)
            // Price formation.
            .field(QStringLiteral("LOJ_COFINS"), QStringLiteral("% COFINS")).mask(kDinheiro).page(2).at(0, 0)
            .field(QStringLiteral("LOJ_PIS"), QStringLiteral("% PIS")).mask(kDinheiro).page(2).at(0, 1)
            .field(QStringLiteral("LOJ_IRPJ"), QStringLiteral("% IRPJ ")).mask(kDinheiro).page(2).at(0, 2)
            .field(QStringLiteral("LOJ_CSLL"), QStringLiteral("% CSLL")).mask(kDinheiro).page(2).at(0, 3)
            .field(QStringLiteral("LOJ_ISS"), QStringLiteral(" % ISS")).mask(kDinheiro).page(2).at(0, 4)
            .field(QStringLiteral("LOJ_INSS"), QStringLiteral("% INSS")).mask(kDinheiro).page(2).at(1, 0)
            .field(QStringLiteral("LOJ_CPP"), QStringLiteral("% CPP")).mask(kDinheiro).page(2).at(1, 1)
                .hint(QStringLiteral("Contribuição Previdenciaria Patronal"))
            .field(QStringLiteral("LOJ_DESONFOLHA"), QStringLiteral("% Deson. Folha")).mask(kDinheiro).page(2).at(1, 2)
                .hint(QStringLiteral("Desoneração da Folha"))
            .field(QStringLiteral("LOJ_SEGURO"), QStringLiteral("% Seguro")).mask(kDinheiro).page(2).at(1, 3)
            .field(QStringLiteral("LOJ_SUPERSIMPLES"), QStringLiteral("% SuperSimples")).mask(QStringLiteral("##,##0.00")).page(2).at(1, 4)
            .field(QStringLiteral("LOJ_MARGEMFISCAL"), QStringLiteral("%  Pauta Fiscal ")).mask(kDinheiro).page(2).at(2, 0)
            .field(QStringLiteral("LOJ_PERCICMSST"), QStringLiteral("% Icms ST")).mask(kDinheiro).page(2).at(2, 1)
            .field(QStringLiteral("LOJ_PERCFRETEAVULSO"), QStringLiteral("% Frete Avulso")).mask(kDinheiro).page(2).at(2, 2)
            .field(QStringLiteral("LOJ_COMISSAO"), QStringLiteral("% Comissão")).mask(kDinheiro).page(2).at(2, 3)
            .field(QStringLiteral("LOJ_PERCPROPAGANDA"), QStringLiteral("% Propaganda")).mask(kDinheiro).page(2).at(2, 4)
            .field(QStringLiteral("LOJ_PERCPREMIACAO"), QStringLiteral("% Premiação")).mask(kDinheiro).page(2).at(3, 0)
            .field(QStringLiteral("LOJ_PERCDEVOLUCAO"), QStringLiteral("% Devolução")).mask(kDinheiro).page(2).at(3, 1)
            .field(QStringLiteral("LOJ_DESP_ADM"), QStringLiteral("% Desp. Adm.")).mask(kDinheiro).page(2).at(3, 2)
            .field(QStringLiteral("LOJ_DESP_VARIAVEIS"), QStringLiteral("% Desp. Var.")).mask(QStringLiteral("##0.00")).page(2).at(3, 3)
            .field(QStringLiteral("LOJ_PERCCUSTOFINANCEIRO"), QStringLiteral("% Custo Finan.")).mask(kDinheiro).page(2).at(3, 4)
            .field(QStringLiteral("LOJ_VALORMONTAGEM"), QStringLiteral("% Montagem")).mask(kDinheiro).page(2).at(4, 0)
            .field(QStringLiteral("LOJ_VALORENTREGA"), QStringLiteral("% Frt. Entrega")).mask(kDinheiro).page(2).at(4, 1)
            // Outside services.
            .field(QStringLiteral("LOJ_TOKEN_KAPI"), QStringLiteral("Token RavoApi")).page(3).secret().notInGrid()
            .field(QStringLiteral("LOJ_TOKEN_MBOX"), QStringLiteral("Token MapBox")).page(3).secret().notInGrid());
    return decl;
}

const QStringList& RegistroLojas::colunasSecretas()
{
    static const QStringList cols = {QStringLiteral("LOJ_SENHAFP"), QStringLiteral("LOJ_TOKEN_KAPI"),
                                     QStringLiteral("LOJ_TOKEN_MBOX"), QStringLiteral("LOJ_CHAVECLIENTECONTABILIDADE"),
                                     QStringLiteral("LOJ_SENHA_PRIMARIA")};
    return cols;
}

const QStringList& RegistroLojas::colunasIdentidade()
{
    static const QStringList cols = {QStringLiteral("LOJ_NOME"), QStringLiteral("LOJ_FANTASIA"), QStringLiteral("LOJ_ENDERECO"),
                                     QStringLiteral("LOJ_NUMERO"), QStringLiteral("LOJ_CEP"), QStringLiteral("LOJ_BAIRRO"),
                                     QStringLiteral("MUN_CODIGO"), QStringLiteral("LOJ_UF"), QStringLiteral("LOJ_CNPJ"),
                                     QStringLiteral("LOJ_CGF"), QStringLiteral("LOJ_INSC_MUNICIPAL")};
    return cols;
}

void RegistroLojas::bloqueiaIdentidade(bool bloqueia)
{
    m_identidadeBloqueada = bloqueia;
    for (const QString& c : colunasIdentidade()) {
        if (Field* f = cdsLoja().findField(c))
            f->setReadOnly(bloqueia);
    }
}

RegistroLojas::RegistroLojas(SqlConnection& con, std::function<int()> usuarioLogado,
                             std::function<QString(const QString&)> cifra)
    : m_con(con), m_usuarioLogado(std::move(usuarioLogado)), m_cifra(std::move(cifra)), m_reg(con, registroLojas())
{
    m_reg.addDetail(QStringLiteral("Cplo"), kSqlCplo, QStringLiteral("CONFIG_PERFIL_LOJAS"),
                    QStringLiteral("LOJ_CODIGO;PFL_CODIGO"));
    m_reg.dsp().setCascadeDeletes(true);
    m_reg.dsp().setCascadeUpdates(true);
    keepMasterAndDetailsTogether(cdsLoja());
    defineParametros();
    regrasDetalhesLoja(m_reg, m_con, m_usuarioLogado, [] {
        return Tdma::exists() && dma().sessao().dataServidor.isValid() ? dma().sessao().dataServidor
                                                                         : QDate::currentDate();
    });
    // The code is typed; a new store starts from the register's defaults.
    cdsLoja().onNewRecord = [this](Dataset& ds) {
        for (const char* f : {"LOJ_ESTOQUEATUAL", "LOJ_ESTOQUEAPOIO", "LOJ_CALCICMSST", "LOJ_DECRETO32900"})
            ds.fieldByName(QString::fromLatin1(f)).setValue(QStringLiteral("N"));
        ds.fieldByName(QStringLiteral("LOJ_CRT")).setValue(QStringLiteral("2"));
        ds.fieldByName(QStringLiteral("LOJ_CRTPISCOFINS")).setValue(QStringLiteral("1"));
        ds.fieldByName(QStringLiteral("LOJ_TIPOCNAE")).setValue(QStringLiteral("1"));
        ds.fieldByName(QStringLiteral("LOJ_SITUACAO")).setValue(QStringLiteral("A"));
        try {
            ds.fieldByName(QStringLiteral("GPL_CODIGO")).setValue(1);
        } catch (const UserError&) {
            // no group 1 yet: the group is typed like any required field
        }
        ds.fieldByName(QStringLiteral("USU_CODIGO")).setValue(m_usuarioLogado ? m_usuarioLogado() : 0);
        for (const char* f : {"LOJ_MARGEMFISCAL", "LOJ_VALORMONTAGEM", "LOJ_VALORENTREGA", "LOJ_DESP_VARIAVEIS",
                              "LOJ_IRPJ", "LOJ_ISS", "LOJ_INSS", "LOJ_CPP", "LOJ_QTDPONTOSPORVALOR", "LOJ_VALORPONTO",
                              "LOJ_DESONFOLHA", "LOJ_PERCPREMIACAO", "LOJ_PERCDEVOLUCAO", "LOJ_PERCPROPAGANDA",
                              "LOJ_PERCCOMISSAO"})
            ds.fieldByName(QString::fromLatin1(f)).setValue(0);
    };
    auto previous = cdsLoja().afterOpen;
    cdsLoja().afterOpen = [this, previous](Dataset& ds) {
        if (previous)
            previous(ds);
        if (m_identidadeBloqueada)
            bloqueiaIdentidade(true);
        for (const QString& c : colunasSecretas()) {
            if (Field* f = ds.findField(c))
                f->setSecret(true);
        }
        if (Field* key = ds.findField(QStringLiteral("LOJ_CODIGO")))
            key->setOnGetText({});  // the typed code shows as typed
    };
    m_reg.afterNumbering = [this](SqlProvider::UpdateRecord& r) { preparaGravacao(r); };
    logRegisterChanges(m_reg, registroLojas(), m_usuarioLogado);
}

RegistroLojas::~RegistroLojas() = default;

void RegistroLojas::defineParametros()
{
    Dataset& c = cdsCplo();
    c.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    Field& codigo = c.addField(QStringLiteral("PFL_CODIGO"), FieldType::Integer);
    codigo.setDisplayLabel(QStringLiteral("Código"));
    codigo.setRequired(true);
    c.addField(QStringLiteral("CPL_PERFIL"), FieldType::String, 2).setDisplayLabel(QStringLiteral("Perfil"));
    c.addField(QStringLiteral("CPL_VALOR"), FieldType::Numeric, 18, 2).setDisplayLabel(QStringLiteral("Valor"));
    Field& descricao = c.addField(QStringLiteral("PFL_DESCRICAO"), FieldType::String, 500);
    descricao.setDisplayLabel(QStringLiteral("Descrição "));
    descricao.setReadOnly(true);
    // A parameter entered takes its definition's description and defaults.
    codigo.setOnValidate(codeValidator(
        CodeCheck::byQuery(QStringLiteral("SELECT PFL.PFL_CODIGO, PFL.PFL_DESCRICAO, PFL.PFL_PERFIL, PFL.PFL_VALOR, "
                                          "PFL.PFL_DEFINICOES FROM PERFIL_LOJAS PFL WHERE PFL.PFL_CODIGO = :PFL_CODIGO"),
                           QStringLiteral("PERFIL não cadastrado"),
                           {{QStringLiteral("PFL_DESCRICAO"), QStringLiteral("PFL_DESCRICAO")},
                            {QStringLiteral("CPL_PERFIL"), QStringLiteral("PFL_PERFIL")},
                            {QStringLiteral("CPL_VALOR"), QStringLiteral("PFL_VALOR")}})
            .codeParameter(QStringLiteral("PFL_CODIGO")),
        &m_con));
}

void RegistroLojas::preparaGravacao(SqlProvider::UpdateRecord& r)
{
    if (r.source != m_reg.dsp().source() || r.kind == SqlProvider::UpdateKind::Delete)
        return;
    // Only user 1 changes a store's identity, whatever path the change took.
    const int logado = m_usuarioLogado ? m_usuarioLogado() : 0;
    if (r.kind == SqlProvider::UpdateKind::Modify && logado != 1) {
        for (const QString& c : colunasIdentidade()) {
            if (r.newValue(c) != r.oldValue(c))
                throw UserError(QStringLiteral("Somente o usuário ZENTRAVOLO altera nome, endereço, UF, CNPJ e inscrições da LOJA"));
        }
    }
    const QVariant contabil = r.newValue(QStringLiteral("LOJ_CODIGOCONTABIL"));
    if (contabil.isNull() || contabil.toLongLong() == 0)
        r.setNewValue(QStringLiteral("LOJ_CODIGOCONTABIL"), r.newValue(QStringLiteral("LOJ_CODIGO")));
    // Secrets typed in clear are stored encrypted; values read encrypted go back as they were.
    for (const QString& c : colunasSecretas()) {
        const QString v = r.newValue(c).toString();
        if (v.isEmpty() || Secrets::isEncrypted(v)
            || (r.kind == SqlProvider::UpdateKind::Modify && v == r.oldValue(c).toString()))
            continue;
        r.setNewValue(c, m_cifra(v));
    }
}

QStringList RegistroLojas::referencias(SqlConnection& con, int loja)
{
    QStringList tabelas;
    QStringList achadas;
    withTransaction(con, [&](Transaction& tx) {
        Statement cat(tx, QStringLiteral(
                              "SELECT TRIM(RF.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS RF "
                              "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                              "WHERE RF.RDB$FIELD_NAME = 'LOJ_CODIGO' AND R.RDB$VIEW_BLR IS NULL "
                              "AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
        cat.execute();
        while (cat.fetch())
            tabelas << cat.asString(0);
        for (const QString& t : std::as_const(tabelas)) {
            if (t == QLatin1String("LOJAS") || t == QLatin1String("CONFIG_PERFIL_LOJAS"))
                continue;  // the store itself and its parameter rows, which go with it
            Catalog::requireIdentifier(t);
            Statement st(tx, QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE LOJ_CODIGO = :LOJA").arg(t));
            st.bind("LOJA", loja);
            st.execute();
            if (st.fetch())
                achadas << t;
        }
    });
    return achadas;
}

bool RegistroLojas::exclui(const LoginSession& sessao)
{
    Dataset& l = cdsLoja();
    if (!RegistroSelecionado(l))
        return false;
    if (!sessao.hasRight(53)) {
        MostraMensagem(kAcessoRestrito);
        return false;
    }
    const int loja = l.fieldByName(QStringLiteral("LOJ_CODIGO")).asInteger();
    QStringList usadas;
    try {
        usadas = referencias(m_con, loja);
    } catch (const DbError& e) {
        MostraMensagem(kFalhou + QStringLiteral("\r") + e.message());
        return false;
    }
    if (!usadas.isEmpty()) {
        MostraMensagem(QStringLiteral("LOJA com registros vinculados não pode ser excluída: %1").arg(usadas.join(QStringLiteral(", "))));
        return false;
    }
    if (PerguntaConfirmacao(QStringLiteral("Exclui ?")) != MsgAnswer::Sim)
        return false;
    try {
        IniciaTransacaoGlobal(m_con);
        l.remove();
        gravaRegistro(l);
        m_con.commit();
    } catch (const DbError& e) {   // before UserError, which it derives from
        DesfazTransacaoGlobal(m_con, false, &l);
        MostraMensagem(kFalhou + QStringLiteral("\r") + e.message());
        return false;
    } catch (const UserError& e) {
        DesfazTransacaoGlobal(m_con, false, &l);
        MostraMensagem(e.cause().isEmpty() ? e.message() : e.message() + QStringLiteral("\r") + e.cause());
        return false;
    }
    MostraMensagem(QStringLiteral("LOJA excluída com sucesso!"));
    return true;
}

int RegistroLojas::copiaPerfis(SqlConnection& con, const LoginSession& sessao, const QString& origem,
                               const QString& destino)
{
    if (!sessao.hasRight(53))
        throw UserError(kAcessoRestrito);
    const QString existe = QStringLiteral("SELECT 1 FROM LOJAS WHERE LOJ_CODIGO = :C");
    bool ok = false;
    const int de = origem.trimmed().toInt(&ok);
    if (!ok || !ExisteRegistro(con, existe, {{QStringLiteral("C"), de}}))
        throw UserError(QStringLiteral("LOJA de origem não localizada!"));
    const int para = destino.trimmed().toInt(&ok);
    if (!ok || !ExisteRegistro(con, existe, {{QStringLiteral("C"), para}}))
        throw UserError(QStringLiteral("LOJA de Destino não localizada!"));
    if (de == para)
        throw UserError(QStringLiteral("LOJA de Origem e Destino devem ser diferentes!"));
    try {
        Transaction tx(con.attachment());
        Statement st(tx, QStringLiteral(
                             "UPDATE CONFIG_PERFIL_LOJAS D SET "
                             "D.CPL_PERFIL = (SELECT O.CPL_PERFIL FROM CONFIG_PERFIL_LOJAS O "
                             "WHERE O.LOJ_CODIGO = :ORIGEM AND O.PFL_CODIGO = D.PFL_CODIGO), "
                             "D.CPL_VALOR = (SELECT O.CPL_VALOR FROM CONFIG_PERFIL_LOJAS O "
                             "WHERE O.LOJ_CODIGO = :ORIGEM AND O.PFL_CODIGO = D.PFL_CODIGO) "
                             "WHERE D.LOJ_CODIGO = :DESTINO AND EXISTS (SELECT 1 FROM CONFIG_PERFIL_LOJAS O "
                             "WHERE O.LOJ_CODIGO = :ORIGEM AND O.PFL_CODIGO = D.PFL_CODIGO)"));
        st.bind("ORIGEM", de);
        st.bind("DESTINO", para);
        st.execute();
        tx.commit();
    } catch (const DbError& e) {
        throw UserError(kFalhou, e.message());
    }
    return para;
}

std::optional<int> numeroInicialTerminal(int loja, int terminal, QString* recusa)
{
    const QString texto = QStringLiteral("%1").arg(loja, 2, 10, QLatin1Char('0'))
                          + QStringLiteral("%1").arg(terminal, 2, 10, QLatin1Char('0')) + QStringLiteral("000001");
    bool ok = false;
    const qlonglong numero = texto.toLongLong(&ok);
    if (loja >= 0 && terminal >= 0 && ok && numero <= std::numeric_limits<int>::max())
        return int(numero);
    if (recusa)
        *recusa = QStringLiteral("TERMINAL %1 da LOJA %2: o número inicial %3 excede o limite de 2147483647. "
                                 "Informe um código de terminal menor.")
                      .arg(terminal)
                      .arg(loja)
                      .arg(texto);
    return std::nullopt;
}
