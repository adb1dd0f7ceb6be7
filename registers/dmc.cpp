#include "registers/dmc.h"

#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"

Tdmc::Tdmc(QObject* owner) : QObject(owner) {}

Tdmc::Tdmc(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, QObject* owner)
    : QObject(owner), m_con(&con),
      m_registros(std::make_unique<RegistrosClientes>(con, std::move(listas), std::move(contexto)))
{
}

Tdmc::~Tdmc() = default;

RegistrosClientes& Tdmc::registros()
{
    // Built on first use: the login's lists exist only after this module is created.
    if (!m_registros) {
        m_con = &dmCon().conexao();
        m_registros = std::make_unique<RegistrosClientes>(*m_con, listasDoLogin(), contextoDoLogin());
    }
    return *m_registros;
}

Dataset& Tdmc::cdsInfoCont(qint64 cliente)
{
    registros();
    if (!m_cdsInfoCont) {
        m_cdsInfoCont = std::make_unique<Dataset>(QStringLiteral("cdsInfoCont"));
        m_dspInfoCont = std::make_unique<SqlProvider>(
            *m_con, QStringLiteral("qrInfoCont"),
            QStringLiteral("SELECT CTC_NOME, CTC_CARGO, CTC_DEPARTAMENTO, CTC_EMAIL FROM CONTATOSCLIENTES "
                           "WHERE CLI_CODIGO = :CLI_CODIGO ORDER BY CTC_NOME"));
        m_cdsInfoCont->setProvider(m_dspInfoCont.get());
    }
    m_cdsInfoCont->close();
    m_cdsInfoCont->setParam(QStringLiteral("CLI_CODIGO"), cliente);
    m_cdsInfoCont->open();
    return *m_cdsInfoCont;
}

Dataset& Tdmc::cdsHisc()
{
    if (!m_cdsHisc) {
        m_cdsHisc = std::make_unique<Dataset>(QStringLiteral("cdsHisc"));
        m_cdsHisc->addField(QStringLiteral("HCL_DESCRICAO"), FieldType::String, 40);
        m_cdsHisc->addField(QStringLiteral("HCL_VALOR"), FieldType::String, 40);
    }
    if (!m_cdsHisc->active())
        m_cdsHisc->createDataSet();
    return *m_cdsHisc;
}

Dataset& Tdmc::ExecQry(ConsultaCliente consulta, qint64 cliente, const QDate& vencimento)
{
    registros();
    if (!m_qrExec) {
        m_qrExec = std::make_unique<Dataset>(QStringLiteral("qrExec"));
        m_dspExec = std::make_unique<SqlProvider>(*m_con, QStringLiteral("qrExec"), QString());
        m_qrExec->setProvider(m_dspExec.get());
    }
    m_qrExec->close();
    m_qrExec->clearFields();
    m_qrExec->clearParams();
    m_dspExec->setSql(sqlConsultaCliente(consulta));
    m_qrExec->setParam(QStringLiteral("CLI_CODIGO"), cliente);
    if (consulta != ConsultaCliente::Compras)
        m_qrExec->setParam(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    if (consulta == ConsultaCliente::ReceberVencido)
        m_qrExec->setParam(QStringLiteral("DATA"), vencimento);
    m_qrExec->open();
    m_qrExec->first();
    return *m_qrExec;
}
