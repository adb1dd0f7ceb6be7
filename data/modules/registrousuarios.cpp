#include "data/modules/registrousuarios.h"

#include "core/dialogs.h"
#include "core/passwordhash.h"
#include "core/usererror.h"
#include "data/activitylog.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/dmcon.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/modules/loginsession.h"

#include <QStringList>

namespace {

const QString kSqlUsua = QStringLiteral(
    "SELECT USU_CODIGO, USU_APELIDO, USU_PERCDESC, LOJ_CODIGO, USU_LIVRE, USU_DESC_CAIXA, USU_CODIGOALT, "
    "USU_HORAALTERACAO, USU_DATAALTERACAO, USU_SITUACAO, USU_SEXO, USU_DESC_CAIXA_ANT, USU_DESCMAIORJUROS, "
    "USU_PASS, USU_DESCFINANCEIRO, USU_FUNDODECAIXA, FUN_CODIGO, PRE_CODIGO, USU_DTABERT, USU_DTFECH, "
    "USU_TABELAPRECOSVENDA, USU_COMISSAOSEGURO, USU_PERCDESCPDV, USU_PERCDESCENTREGA, USU_SEGMENTO, "
    "USU_PERCCOMISSAO, USU_SERIE, FUL_CODIGO, USU_PERCDESCROTATIVIDADE, "
    "CAST(CASE WHEN USU_TEMPLATE_1 IS NOT NULL THEN 'OK ' ELSE 'N/D' END AS CHAR(3)) AS DIGITAL_1, "
    "CAST(CASE WHEN USU_TEMPLATE_2 IS NOT NULL THEN 'OK ' ELSE 'N/D' END AS CHAR(3)) AS DIGITAL_2, "
    "CAST(CASE WHEN USU_TEMPLATE_3 IS NOT NULL THEN 'OK ' ELSE 'N/D' END AS CHAR(3)) AS DIGITAL_3 "
    "FROM USUARIOS WHERE USU_CODIGO = :USU_CODIGO");

const QString kSqlCpus = QStringLiteral(
    "SELECT CPU.USU_CODIGO, CPU.PMS_CODIGO, CPU.CPU_PERFIL, CPU.CPU_LIVRE, PMS.MDS_CODIGO, PMS.PMS_DESCRICAO, "
    "MDS.MDS_DESCRICAO FROM CONFIG_PERFIL_USUARIOS CPU "
    "INNER JOIN PERFIL_MODULOSSISTEMA PMS ON PMS.PMS_CODIGO = CPU.PMS_CODIGO "
    "INNER JOIN MODULOSSISTEMA MDS ON MDS.MDS_CODIGO = PMS.MDS_CODIGO "
    "WHERE CPU.USU_CODIGO = :USU_CODIGO ORDER BY CPU.PMS_CODIGO");

// One row of the users register's log: menu "US", quantity and value 1, no employee.
TGeraLogsUsuarios logRow(int logado, int alterado, int operacao, int registro, const QString& texto,
                         const QString& documento)
{
    return linhaLogUsuario(logado, alterado, operacao, registro, texto, QStringLiteral("US"), documento, Currency(1),
                           Currency(1), 0);
}

}  // namespace

RegistroUsuarios::RegistroUsuarios(SqlConnection& con, std::function<int()> usuarioLogado, Dataset* lojas)
    : m_con(con),
      m_usuarioLogado(std::move(usuarioLogado)),
      m_lojas(lojas),
      m_reg(con, QStringLiteral("Usua"), kSqlUsua, QStringLiteral("USUARIOS"), QStringLiteral("USU_CODIGO"))
{
    m_reg.addDetail(QStringLiteral("Cpus"), kSqlCpus, QStringLiteral("CONFIG_PERFIL_USUARIOS"),
                    QStringLiteral("USU_CODIGO;PMS_CODIGO"));
    // A user takes his permission rows with him, deleted or renumbered.
    dspUsua().setCascadeDeletes(true);
    dspUsua().setCascadeUpdates(true);
    // The users register does not hand its new code back through CodigoRetorno.
    m_reg.numberWith(QStringLiteral("GEN_CODIGOUSU"), QStringLiteral("USU_CODIGO"), false);
    m_reg.afterNumbering = [this](SqlProvider::UpdateRecord& r) { logChange(r); };
    dspUsua().beforeApply = [this] { lResposta = true; };
    defineFields();
    keepMasterAndDetailsTogether(cdsUsua());
}

void RegistroUsuarios::defineFields()
{
    Dataset& u = cdsUsua();
    auto money = [&u](const char* name, const char* format) {
        Field& f = u.addField(QString::fromLatin1(name), FieldType::Numeric, 18, 2);
        if (format)
            f.setDisplayFormat(QString::fromLatin1(format));
        return &f;
    };
    u.addField(QStringLiteral("USU_CODIGO"), FieldType::Integer)
        .setOnGetText([](const Field&, const QVariant& v) { return TdmCon::MostraID(v); });
    Field& apelido = u.addField(QStringLiteral("USU_APELIDO"), FieldType::String, 20);
    apelido.setRequired(true);
    apelido.setDisplayLabel(QStringLiteral("Apelido"));
    money("USU_PERCDESC", "##0.00");
    Field& loja = u.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    loja.setDisplayLabel(QStringLiteral("Loja"));
    if (m_lojas)
        loja.setOnValidate(codeValidator(CodeCheck::inList(*m_lojas, QStringLiteral("LOJ_CODIGO"), QStringLiteral("LOJA não cadastrada"))));
    u.addField(QStringLiteral("USU_LIVRE"), FieldType::String, 1);
    money("USU_DESC_CAIXA", "##0.00");
    u.addField(QStringLiteral("USU_CODIGOALT"), FieldType::Integer);
    u.addField(QStringLiteral("USU_HORAALTERACAO"), FieldType::Time);
    u.addField(QStringLiteral("USU_DATAALTERACAO"), FieldType::Date);
    u.addField(QStringLiteral("USU_SITUACAO"), FieldType::String, 1)
        .setOnGetText([](const Field&, const QVariant& v) { return TdmCon::MostraST(v); });
    u.addField(QStringLiteral("USU_SEXO"), FieldType::String, 1)
        .setOnGetText(fixedMapText({{QStringLiteral("F"), QStringLiteral("FEMININO")}, {QStringLiteral("M"), QStringLiteral("MASCULINO")}}));
    money("USU_DESC_CAIXA_ANT", "##0.00");
    money("USU_DESCMAIORJUROS", "###,##0.00");
    u.addField(QStringLiteral("USU_PASS"), FieldType::String, 200).setSecret(true);
    money("USU_DESCFINANCEIRO", "##0.00");
    money("USU_FUNDODECAIXA", "###,##0.00");
    u.addField(QStringLiteral("FUN_CODIGO"), FieldType::Integer);
    u.addField(QStringLiteral("PRE_CODIGO"), FieldType::Integer);
    u.addField(QStringLiteral("USU_DTABERT"), FieldType::Date);
    u.addField(QStringLiteral("USU_DTFECH"), FieldType::Date);
    u.addField(QStringLiteral("USU_TABELAPRECOSVENDA"), FieldType::String, 24);
    money("USU_COMISSAOSEGURO", "###,##0.00");
    money("USU_PERCDESCPDV", "###,##0.00");
    money("USU_PERCDESCENTREGA", "###,##0.00");
    u.addField(QStringLiteral("USU_SEGMENTO"), FieldType::String, 1);
    money("USU_PERCCOMISSAO", nullptr);
    u.addField(QStringLiteral("USU_SERIE"), FieldType::Integer);
    u.addField(QStringLiteral("FUL_CODIGO"), FieldType::Integer);
    money("USU_PERCDESCROTATIVIDADE", "###,##0.00");
    for (const char* d : {"DIGITAL_1", "DIGITAL_2", "DIGITAL_3"})
        u.addField(QString::fromLatin1(d), FieldType::FixedChar, 3).setReadOnly(true);

    Dataset& c = cdsCpus();
    c.addField(QStringLiteral("USU_CODIGO"), FieldType::Integer);
    c.addField(QStringLiteral("PMS_CODIGO"), FieldType::Integer).setDisplayLabel(QStringLiteral("Código"));
    c.addField(QStringLiteral("CPU_PERFIL"), FieldType::FixedChar, 1).setDisplayLabel(QStringLiteral("Perfil"));
    c.addField(QStringLiteral("CPU_LIVRE"), FieldType::FixedChar, 1).setDisplayLabel(QStringLiteral("Livre"));
    c.addField(QStringLiteral("MDS_CODIGO"), FieldType::Integer).setDisplayLabel(QStringLiteral("Código"));
    c.addField(QStringLiteral("PMS_DESCRICAO"), FieldType::String, 100).setDisplayLabel(QStringLiteral("Descrição "));
    c.addField(QStringLiteral("MDS_DESCRICAO"), FieldType::String, 100).setDisplayLabel(QStringLiteral("Módulo"));
}

void RegistroUsuarios::logChange(SqlProvider::UpdateRecord& r)
{
    // The log row goes in the save's own transaction: a refused log refuses the save, which then
    // rolls back whether or not the caller looks at lResposta.
    try {
        guardaUsuario1(r);
        writeLogRow(r);
    } catch (const UserError&) {
        lResposta = false;
        throw;
    }
}

void RegistroUsuarios::guardaUsuario1(SqlProvider::UpdateRecord& r)
{
    const int logado = m_usuarioLogado ? m_usuarioLogado() : 0;
    const QString campo = QStringLiteral("USU_CODIGO");
    if (!podeAlterar(logado, r.newValue(campo).toInt()) || !podeAlterar(logado, r.oldValue(campo).toInt()))
        throw UserError(recusaUsuario1());
}

void RegistroUsuarios::writeLogRow(SqlProvider::UpdateRecord& r)
{
    const bool master = r.source == QLatin1String("qrUsua");
    if (r.kind == SqlProvider::UpdateKind::Delete)
        return;  // deletions write no log row here
    if (!master && r.kind != SqlProvider::UpdateKind::Modify)
        return;  // inserted permission rows neither
    const int logado = m_usuarioLogado ? m_usuarioLogado() : 0;
    if (master) {
        const qint64 codigo = r.newValue(QStringLiteral("USU_CODIGO")).toLongLong();
        const QString texto = QStringLiteral("USU-%1-%2 - %3")
                                  .arg(codigo)
                                  .arg(r.newValue(QStringLiteral("USU_APELIDO")).toString(),
                                       r.kind == SqlProvider::UpdateKind::Insert ? QStringLiteral("INCLUSÃO")
                                                                                 : QStringLiteral("ALTERAÇÃO"));
        writeLog(r.tx, logRow(logado, int(codigo),
                              r.kind == SqlProvider::UpdateKind::Insert ? LogOperacao::Inclusao : LogOperacao::Alteracao,
                              int(codigo), texto, QString::number(codigo)));
        return;
    }
    const qint64 pms = r.newValue(QStringLiteral("PMS_CODIGO")).toLongLong();
    const QString texto = QStringLiteral("USU-%1-%2-%3")
                              .arg(pms)
                              .arg(r.newValue(QStringLiteral("PMS_DESCRICAO")).toString(), QStringLiteral(" - ALTERAÇÃO"));
    writeLog(r.tx, logRow(logado, r.newValue(QStringLiteral("USU_CODIGO")).toInt(), LogOperacao::Alteracao, int(pms),
                          texto, QString::number(pms)));
}

namespace {

constexpr int kPerfisReservados[] = {53, 198};
const QString& kFalhou = kTransacoesNaoEfetivadasMinusculas;

// Runs `work` in a transaction of its own; a database failure becomes the form's message.
void emTransacaoPropria(SqlConnection& con, const std::function<void(Transaction&)>& work)
{
    try {
        Transaction tx(con.attachment());
        work(tx);
        tx.commit();
    } catch (const DbError& e) {
        throw UserError(kFalhou, e.message());
    }
}

}  // namespace

QString RegistroUsuarios::recusaUsuario1()
{
    return QStringLiteral("Impossível alterar a senha do USUÁRIO ZENTRAVOLO");
}

QString RegistroUsuarios::recusaSenha(const QString& senha, bool novoUsuario)
{
    if (senha.isEmpty() && !novoUsuario)
        return QString();
    if (senha.size() < 6)
        return QStringLiteral("SENHA Inválida. Digite no mímimo 6 letras");
    if (senha.size() > 10)
        return QStringLiteral("SENHA Inválida. Digite no máximo 10 letras");
    return QString();
}

void RegistroUsuarios::poeSenha(const QString& senha)
{
    if (senha.isEmpty())
        return;
    cdsUsua().fieldByName(QStringLiteral("USU_PASS")).setValue(PasswordHash::make(senha.toUpper()));
}

bool RegistroUsuarios::lePerfis(const QString& texto, QList<int>& perfis)
{
    perfis.clear();
    const QStringList partes = texto.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& p : partes) {
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        if (!ok)
            return false;
        perfis << n;
    }
    return !perfis.isEmpty();
}

int RegistroUsuarios::concede(SqlConnection& con, const LoginSession& sessao, Alcance alcance, int usuario,
                              int modulo, const QList<int>& perfis, bool permitir)
{
    if (!sessao.logged())
        throw UserError(QStringLiteral("Nenhum Usuário Logado"));
    if (!sessao.hasRight(1))
        throw UserError(QStringLiteral("Usuário sem acesso!"));
    if (alcance != Alcance::Perfis && !podeAlterar(sessao.usuario, usuario))
        throw UserError(recusaUsuario1());
    // User 1's rows are left out unless user 1 asks; the reserved profiles always.
    QString sql = QStringLiteral("UPDATE CONFIG_PERFIL_USUARIOS CPU SET CPU.CPU_PERFIL = :PERFIL "
                                 "WHERE CPU.PMS_CODIGO NOT IN (%1, %2) AND (CPU.USU_CODIGO <> 1 OR :LOGADO = 1)")
                      .arg(kPerfisReservados[0])
                      .arg(kPerfisReservados[1]);
    if (alcance != Alcance::Perfis)
        sql += QStringLiteral(" AND CPU.USU_CODIGO = :USUARIO");
    if (alcance == Alcance::Modulo)
        sql += QStringLiteral(" AND CPU.PMS_CODIGO IN (SELECT PMS.PMS_CODIGO FROM PERFIL_MODULOSSISTEMA PMS "
                              "WHERE PMS.MDS_CODIGO = :MODULO)");
    if (alcance == Alcance::Perfis)
        sql += QStringLiteral(" AND CPU.PMS_CODIGO = :PMS");
    int changed = 0;
    emTransacaoPropria(con, [&](Transaction& tx) {
        Statement st(tx, sql);
        st.bind("PERFIL", permitir ? QStringLiteral("S") : QStringLiteral("N"));
        st.bind("LOGADO", sessao.usuario);
        if (alcance != Alcance::Perfis)
            st.bind("USUARIO", usuario);
        if (alcance == Alcance::Modulo)
            st.bind("MODULO", modulo);
        if (alcance != Alcance::Perfis) {
            st.execute();
            changed += int(st.rowsAffected());
            return;
        }
        for (int p : perfis) {
            st.bind("PMS", p);
            st.execute();
            changed += int(st.rowsAffected());
        }
    });
    return changed;
}

void RegistroUsuarios::copiaPerfis(SqlConnection& con, const LoginSession& sessao, int origem, int destino)
{
    if (!sessao.logged())
        throw UserError(QStringLiteral("Nenhum Usuário Logado"));
    if (!sessao.hasRight(1))
        throw UserError(QStringLiteral("Usuário sem acesso!"));
    if (!podeAlterar(sessao.usuario, destino))
        throw UserError(recusaUsuario1());
    const QString existe = QStringLiteral("SELECT 1 FROM USUARIOS WHERE USU_CODIGO = :C");
    if (!ExisteRegistro(con, existe, {{QStringLiteral("C"), origem}}))
        throw UserError(QStringLiteral("USUÁRIO de origem não localizado!"));
    if (!ExisteRegistro(con, existe, {{QStringLiteral("C"), destino}}))
        throw UserError(QStringLiteral("USUÁRIO de Destino não localizado!"));
    emTransacaoPropria(con, [&](Transaction& tx) {
        Statement st(tx, QStringLiteral("EXECUTE PROCEDURE G_TRANSF_PERFIL_USUARIO1(:ORIGEM, :DESTINO)"));
        st.bind("ORIGEM", origem);
        st.bind("DESTINO", destino);
        st.execute();
    });
}

void RegistroUsuarios::alternaPerfil(const LoginSession& sessao, const QString& campo)
{
    Dataset& c = cdsCpus();
    if (!c.active() || !c.hasCurrent())
        throw UserError(QStringLiteral("Nenhum registro selecionado."));
    if (c.fieldByName(QStringLiteral("PMS_CODIGO")).asInteger() == 53 && sessao.usuario != 1)
        throw UserError(QStringLiteral("Perfil de uso exclusivo administração do sistema"));
    if (!podeAlterar(sessao.usuario, c.fieldByName(QStringLiteral("USU_CODIGO")).asInteger()))
        throw UserError(recusaUsuario1());
    Field& f = c.fieldByName(campo);
    const QString novo = f.asString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    c.edit();
    f.setValue(novo);
    try {
        c.post();
        gravaRegistro(cdsUsua());
    } catch (const UserError&) {
        CancelaAlteracoes(cdsUsua());
        throw;
    }
}

bool RegistroUsuarios::exclui(const LoginSession& sessao)
{
    Dataset& u = cdsUsua();
    if (!RegistroSelecionado(u))
        return false;
    const int codigo = u.fieldByName(QStringLiteral("USU_CODIGO")).asInteger();
    if (codigo == 1) {
        MostraMensagem(QStringLiteral("Impossível excluir o usuário zentravolo"));
        return false;
    }
    if (!sessao.hasRight(1)) {
        MostraMensagem(QStringLiteral("Usuário sem acesso!"));
        return false;
    }
    const QString apelido = u.fieldByName(QStringLiteral("USU_APELIDO")).asString();
    IniciaTransacaoGlobal(m_con);
    // The logged user is the one who acted, in both user columns; the deleted user is the record.
    if (!TGeraLogsUsuariosDAO::ExecutarSql(m_con, logRow(sessao.usuario, sessao.usuario, LogOperacao::Exclusao, codigo,
                                                         QStringLiteral("EXC-%1-%2").arg(codigo).arg(apelido),
                                                         QString::number(codigo)))) {
        DesfazTransacaoGlobal(m_con, true, &u);
        return false;
    }
    if (!ExcluirRegistro(u)) {
        m_con.rollback();  // declined or refused: the log row goes too
        return false;
    }
    try {
        m_con.commit();
    } catch (const DbError& e) {
        m_con.rollback();
        MostraMensagem(kFalhou + QStringLiteral("\r") + e.message());
        return false;
    }
    return true;
}

void RegistroUsuarios::gravaDigital(SqlConnection& con, const LoginSession& sessao, int usuario, int n,
                                    const QByteArray& modelo)
{
    if (n < 1 || n > 3 || modelo.isEmpty())
        return;
    if (!podeAlterar(sessao.usuario, usuario))
        throw UserError(recusaUsuario1());
    static const char* const kColunas[] = {"USU_TEMPLATE_1", "USU_TEMPLATE_2", "USU_TEMPLATE_3"};
    emTransacaoPropria(con, [&](Transaction& tx) {
        Statement st(tx, QStringLiteral("UPDATE USUARIOS SET %1 = :MODELO WHERE USU_CODIGO = :USUARIO")
                             .arg(QLatin1String(kColunas[n - 1])));
        st.bind("MODELO", modelo);
        st.bind("USUARIO", usuario);
        st.execute();
    });
}
