#include "data/modules/registrousuarios.h"

#include "data/activitylog.h"
#include "data/dmcon.h"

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
        loja.setOnValidate(codeInList(*m_lojas, QStringLiteral("LOJ_CODIGO"), {QStringLiteral("LOJA não cadastrada")}));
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
        writeLogRow(r);
    } catch (const UserError&) {
        lResposta = false;
        throw;
    }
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
