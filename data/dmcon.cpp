#include "data/dmcon.h"

#include "core/dialogs.h"
#include "core/inifile.h"
#include "core/paths.h"
#include "core/secrets.h"
#include "core/waitcursor.h"
#include "data/conexao.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/schema/atualizarbanco.h"
#include "data/systemmessagebox.h"
#include "platform/passwordlibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>

namespace {

// What the password comes to when the workstation has no password library: no server
// accepts it (the embedded engine asks for none).
const QString kSemSenha = QStringLiteral("semsenha");
// The library's identifier of the password used when [PSW] ID is empty.
const QString kIdentificadorPadrao = QStringLiteral("0");

QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

QString textoSecreto(const QString& stored)
{
    if (!Secrets::isEncrypted(stored))
        return stored;
    return Secrets::forInstallation().decryptOr(stored, QString());
}

// The identifier of [PSW] ID that a mode uses: the whole text when it is short; else, among
// the first six characters, the part before "|" (mode 1) or the three characters after it.
// Null when the text has no "|" there.
QString identificador(const QString& idSenha, int modo)
{
    if (idSenha.size() <= 3)
        return idSenha;
    const qsizetype barra = idSenha.left(6).indexOf(QLatin1Char('|'));
    if (barra < 0)
        return QString();
    return modo == 1 ? idSenha.left(barra) : idSenha.mid(barra + 1, 3);
}

const QString kRotinaNumerica = QStringLiteral(" na rotina getPesquisa! ");
const QString kRotinaTexto = QStringLiteral(" na rotina getPesquisa!");

void fecha(Attachment& conexao)
{
    if (!conexao.isAttached())
        return;
    try {
        conexao.detach();
    } catch (const DbError&) {
        conexao = Attachment();  // a lost connection cannot be closed; drop it
    }
}

QString mensagemDe(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        return db->message();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

ConfigEndereco ConfigEndereco::ler(const QString& fileName)
{
    const IniFile ini(fileName);
    const auto valor = [&ini](const char* secao, const char* chave) {
        return ini.readString(QLatin1String(secao), QLatin1String(chave));
    };
    ConfigEndereco c;
    c.sCaminho = valor("BD", "CAMINHO");
    c.sCaminhoPDV = valor("BD", "CAMINHOPDV");
    c.sMensagem = valor("MSN", "MENSAGEM");
    c.sMensagemRet = valor("MSN", "MENSAGEMRET");
    c.sFormaPagamento = valor("MSN", "FORMAPAGAMENTO");
    c.sMarca = valor("MAR", "MARCA");
    c.sEmbalagem = valor("EMB", "EMBALAGEM");
    c.sIdSenha = valor("PSW", "ID");
    c.sVincula = orDefault(valor("MSN", "VINCULA"), QStringLiteral("NAO"));
    c.sCaminhoGed = valor("BD", "CAMINHOGED");
    c.sSms = orDefault(valor("TERMINAL", "SMS"), QStringLiteral("NAO"));
    c.sPortaInf = orDefault(valor("TERMINAL", "PORTAINF"), QStringLiteral("LPT1"));
    c.sIdImpressora = valor("TERMINAL", "IDIMPRESSORA");
    c.sUsuarioBanco = orDefault(valor("BD", "USUARIO"), QStringLiteral("sysdba"));
    c.sSenhaPDV = orDefault(textoSecreto(valor("BD", "SENHAPDV")), QStringLiteral("qzvrtplom"));
    bool numero = false;
    const int tempo = valor("BD", "TEMPOCONEXAO").toInt(&numero);
    c.iTempoConexao = numero && tempo > 0 ? tempo : 15;

    const QString servidor = valor("RAVO", "SERVIDOR");
    if (!servidor.isEmpty())
        c.ravo.database = servidor + QLatin1Char('/') + orDefault(valor("RAVO", "PORTA"), QStringLiteral("3050"))
                          + QLatin1Char(':') + valor("RAVO", "BANCO");
    c.ravo.user = orDefault(valor("RAVO", "USUARIO"), QStringLiteral("SYSDBA"));
    c.ravo.password = textoSecreto(valor("RAVO", "SENHA"));
    c.ravo.connectTimeout = c.iTempoConexao;
    return c;
}

TdmCon::TdmCon(QObject* owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("dmCon"));
    DataModuleCreate();
}

TdmCon::~TdmCon() = default;

QString TdmCon::arquivoEndereco()
{
    return Paths::underExec(QStringLiteral("Endereco.ini"));
}

void TdmCon::DataModuleCreate()
{
    LerEndereco();
    m_lModoLocal = false;
    ObterSenhaBanco(1);
    m_lConectado = ConectarBanco(1);
    if (!m_lConectado) {
        ObterSenhaBanco(2);
        m_lConectado = ConectarBanco(1);
        if (m_lConectado)
            trocaIdentificadores();
    }
    if (!m_lConectado && !m_config.sCaminhoPDV.isEmpty()) {
        MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Nova Conexão"),
                        QStringLiteral("Conexão com o banco de dados.\r\nSERVIDOR não encontrado.  \r\n"
                                       "Enter para tentar uma Conexão Local\r\n")
                            + m_ultimoErroConexao);
        if (ConectarBanco(2)) {
            m_lModoLocal = true;
            m_lConectado = true;
        }
    }
}

void TdmCon::LerEndereco()
{
    m_config = ConfigEndereco::ler(arquivoEndereco());
}

void TdmCon::ObterSenhaBanco(int Modo)
{
    QString erro;
    const std::optional<PasswordLibrary> biblioteca = PasswordLibrary::open(Paths::exec(), &erro);
    if (!biblioteca) {
        if (!erro.isEmpty())
            qWarning("%s", qUtf8Printable(erro));
        m_sSenhaBanco = kSemSenha;
        return;
    }
    const QString& idSenha = m_config.sIdSenha;
    if (idSenha.isEmpty()) {
        m_sSenhaBanco = biblioteca->idSenha(kIdentificadorPadrao);
        return;
    }
    const QString id = identificador(idSenha, Modo);
    // A longer text without "|" names no identifier: no password, never the previous one.
    m_sSenhaBanco = id.isNull() ? QString() : biblioteca->senha(id);
}

// After the second identifier worked, the file names it first, so the next start tries it first.
void TdmCon::trocaIdentificadores()
{
    const QString& idSenha = m_config.sIdSenha;
    if (idSenha.size() < 5)
        return;
    QString primeira;
    QString segunda;
    for (int i = 0; i < 7 && i < idSenha.size(); ++i) {
        if (idSenha.at(i) != QLatin1Char('|'))
            continue;
        primeira = idSenha.left(i);
        segunda = idSenha.mid(i + 1, 3);
    }
    if (primeira.isEmpty() || segunda.isEmpty())
        return;
    IniFile ini(arquivoEndereco());
    ini.writeString(QStringLiteral("PSW"), QStringLiteral("ID"), segunda + QLatin1Char('|') + primeira);
    if (!ini.save())
        qWarning("Endereco.ini: %s", qUtf8Printable(ini.errorString()));
}

bool TdmCon::ConectarBanco(int Modo)
{
    WaitCursor cursor;
    fechaConexao();
    // The database is read from the file now: another workstation tool may have changed it.
    const ConfigEndereco atual = ConfigEndereco::ler(arquivoEndereco());
    ConnectionParams params;
    params.user = m_config.sUsuarioBanco;
    if (Modo == 1) {
        params.database = atual.sCaminho;
        params.password = m_sSenhaBanco.toLower();
    } else {
        params.database = atual.sCaminhoPDV;
        params.password = m_config.sSenhaPDV;
    }
    params.connectTimeout = atual.iTempoConexao;
    try {
        m_sqlCon = Attachment::attach(params);
    } catch (const DbError& e) {
        m_ultimoErroConexao = e.message();
        registrarFalhaConexao(params.database, e.message());
        return false;
    }
    m_ultimoErroConexao.clear();
    // The database is there: a failed upgrade is said as such and keeps the connection.
    m_ultimoErroAtualizacao = atualizarBanco();
    if (!m_ultimoErroAtualizacao.isEmpty())
        MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Atualização do banco de dados"),
                        QStringLiteral("A atualização do banco de dados não terminou.\n") + m_ultimoErroAtualizacao);
    return true;
}

QString TdmCon::atualizarBanco()
{
    try {
        const ResultadoAtualizacao resultado = AtualizarBanco(m_sqlCon, Paths::root());
        if (!resultado.ausentes.isEmpty())
            MostraMensagem(textoAusentes(resultado.ausentes, resultado.arquivoLog, !resultado.erroLog.isEmpty()),
                           MsgKind::Erro);
        else if (!resultado.erroLog.isEmpty())
            MostraMensagem(resultado.erroLog, MsgKind::Erro);
        if (!resultado.ok)
            return resultado.erro.isEmpty() ? QStringLiteral("erro desconhecido") : resultado.erro;
        return QString();
    } catch (const std::exception& e) {
        return mensagemDe(e);
    }
}

QString TdmCon::textoAusentes(const QStringList& ausentes, const QString& arquivoLog, bool logNaoGravado)
{
    constexpr int kListados = 15;
    QStringList linhas = ausentes.mid(0, kListados);
    if (ausentes.size() > kListados)
        linhas << QStringLiteral("... e mais %1").arg(ausentes.size() - kListados);
    // Never point to a log that could not be written.
    const QString detalhes = logNaoGravado ? QStringLiteral("Os detalhes não puderam ser gravados em %1.")
                                           : QStringLiteral("Detalhes em %1.");
    return QStringLiteral("A atualização do banco de dados terminou, mas faltam no banco de dados:\n%1\n%2 "
                          "Procure o responsável pela TI.")
        .arg(linhas.join(QLatin1Char('\n')), detalhes.arg(QDir::toNativeSeparators(arquivoLog)));
}

// Every failed opening goes to the log folder with the database's own text; a log that cannot
// be written is only warned about (the text is still in ultimoErroConexao()).
void TdmCon::registrarFalhaConexao(const QString& banco, const QString& mensagem)
{
    const QString pasta = Paths::logsFolder();
    Paths::makePrivateFolder(pasta);
    QFile log(pasta + QStringLiteral("/Conexao_%1.log").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qWarning("%s: %s", qUtf8Printable(log.fileName()), qUtf8Printable(log.errorString()));
        return;
    }
    Paths::makePrivateFile(log.fileName());
    log.write(QStringLiteral("%1 banco %2\nerro: %3\n\n")
                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), banco, mensagem)
                  .toUtf8());
}

bool TdmCon::conectado() const
{
    return m_sqlCon.isAttached();
}

Attachment& TdmCon::sqlCon()
{
    if (!m_sqlCon.isAttached())
        throw DbError(QStringLiteral("Sem conexão com o banco de dados"));
    return m_sqlCon;
}

void TdmCon::fechaConexao()
{
    fecha(m_sqlCon);
}

qint64 TdmCon::GetNewGenerator(const QString& GenName)
{
    Transaction tx(sqlCon());
    const qint64 value = Catalog::nextValue(tx, GenName);
    tx.commit();
    return value;
}

// Runs a one-field lookup; names are checked before they reach the text.
QString TdmCon::pesquisa(const QStringList& nomes, const QString& sql, const QString& parametro, const DbValue& valor,
                         const QString& rotina)
{
    try {
        for (const QString& nome : nomes)
            Catalog::requireIdentifier(nome);
        Transaction tx(sqlCon(), TxOptions::readOnlyCommitted());
        Statement st(tx, sql);
        st.bind(parametro, valor);
        st.execute();
        const QString result = st.fetch() ? st.asString(0) : QString();
        st.close();
        tx.commit();
        return result;
    } catch (const DbError& e) {
        MostraMensagem(e.message() + rotina, MsgKind::Informacao);
        return QString();
    }
}

QString TdmCon::getPesq1(const QString& sTabela, const QString& sCampo, qint64 iCodigo)
{
    const QString chave = sTabela == QLatin1String("benspatrimoniais") ? QStringLiteral("_numero") : QStringLiteral("_codigo");
    return pesquisa({sTabela, sCampo},
                    QStringLiteral("select %1 from %2 where %3%4=:codigo").arg(sCampo, sTabela, sCampo.left(3), chave),
                    QStringLiteral("codigo"), iCodigo, kRotinaNumerica);
}

QString TdmCon::getPesqN(const QString& sTabela, const QString& sCampo, qint64 iCodigo)
{
    return pesquisa({sTabela, sCampo},
                    QStringLiteral("select %1 from %2 where %3_numero=:numero").arg(sCampo, sTabela, sCampo.left(3)),
                    QStringLiteral("numero"), iCodigo, kRotinaNumerica);
}

QString TdmCon::getPesqA(const QString& sTabela, const QString& sCampo, const QString& sCampoCondicao,
                         const QString& sCodigo)
{
    return pesquisa({sTabela, sCampo, sCampoCondicao},
                    QStringLiteral("select first 1 %1 from %2 where %3=:codigo").arg(sCampo, sTabela, sCampoCondicao),
                    QStringLiteral("codigo"), sCodigo, kRotinaTexto);
}

QString TdmCon::getPesqAA(const QString& sTabela, const QString& sCampo, const QString& sCampoCondicao,
                          const QString& sCodigo)
{
    return pesquisa({sTabela, sCampo, sCampoCondicao},
                    QStringLiteral("select first 1 %1 from %2 where %3=:codigo and %4_situacao='A'")
                        .arg(sCampo, sTabela, sCampoCondicao, sTabela.left(3)),
                    QStringLiteral("codigo"), sCodigo, kRotinaTexto);
}

QString TdmCon::MostraID(const QVariant& value)
{
    if (value.isNull() || value.toLongLong() < 0)
        return QString();
    return value.toString();
}

QString TdmCon::MostraSN(const QVariant& value)
{
    static const QHash<QString, QString> textos = {
        {QStringLiteral("S"), QStringLiteral("SIM")},     {QStringLiteral("N"), QStringLiteral("NÃO")},
        {QStringLiteral("C"), QStringLiteral("CRÉDITO")}, {QStringLiteral("D"), QStringLiteral("DÉBITO")},
        {QStringLiteral("O"), QStringLiteral("OUTROS")},
    };
    return textos.value(value.toString());
}

QString TdmCon::MostraST(const QVariant& value)
{
    static const QHash<QString, QString> textos = {
        {QStringLiteral("A"), QStringLiteral("ATIVO")},      {QStringLiteral("I"), QStringLiteral("INATIVO")},
        {QStringLiteral("F"), QStringLiteral("FÉRIAS")},     {QStringLiteral("L"), QStringLiteral("LICENÇA")},
        {QStringLiteral("0"), QStringLiteral("NENHUM")},     {QStringLiteral("1"), QStringLiteral("CIENTIZADO")},
        {QStringLiteral("2"), QStringLiteral("CONFIRMADO")}, {QStringLiteral("3"), QStringLiteral("DESCONHECIDO")},
        {QStringLiteral("4"), QStringLiteral("NÃO REALIZADA")},
    };
    return textos.value(value.toString());
}

QString TdmCon::MostraTP(const QVariant& value)
{
    static const QHash<QString, QString> textos = {
        {QStringLiteral("E"), QStringLiteral("EXTERNO")},
        {QStringLiteral("I"), QStringLiteral("INTERNO")},
    };
    return textos.value(value.toString());
}

TdmCon::DataHora TdmCon::qrData()
{
    Transaction tx(sqlCon(), TxOptions::readOnlyCommitted());
    Statement st(tx, QStringLiteral("select current_date as DATA, current_time as HORA from RDB$DATABASE"));
    st.execute();
    DataHora agora;
    if (st.fetch())
        agora = {st.asDate("DATA"), st.asTime("HORA")};
    st.close();
    tx.commit();
    return agora;
}

void TdmCon::qrAnoMes(int anoMes)
{
    Transaction tx(sqlCon());
    Statement st(tx, QStringLiteral("EXECUTE PROCEDURE ATUAL_VAL(:ANOMES);"));
    st.bind("ANOMES", anoMes);
    st.execute();
    tx.commit();
}

QStringList TdmCon::qrTabe()
{
    Transaction tx(sqlCon(), TxOptions::readOnlyCommitted());
    Statement st(tx, QStringLiteral("select rdb$relation_name nome from rdb$relations\nwhere rdb$system_flag = 0;"));
    st.execute();
    QStringList nomes;
    while (st.fetch())
        nomes << st.asString("NOME");
    tx.commit();
    return nomes;
}

bool TdmCon::FDConexaoBeforeConnect(TConexao& conexao, ConnectionParams& params)
{
    conexao.FCaminhoLocal = m_config.sCaminhoPDV;
    try {
        conexao.Conectar(params);
        return true;
    } catch (const std::exception& e) {
        params = ConnectionParams();
        MensagemSistema(SystemMessageBox::Icon::None, QString(),
                        QStringLiteral("Erro ao carregar parâmetros de conexão!\r\n") + mensagemDe(e));
        return false;
    }
}

bool TdmCon::abreFDConexao(TConexao& conexao)
{
    fechaFDConexao();
    ConnectionParams params;
    if (!FDConexaoBeforeConnect(conexao, params))
        return false;
    params.connectTimeout = m_config.iTempoConexao;
    try {
        m_fdConexao = Attachment::attach(params);
        return true;
    } catch (const DbError& e) {
        m_ultimoErroConexao = e.message();
        registrarFalhaConexao(params.database, e.message());
        return false;
    }
}

void TdmCon::fechaFDConexao()
{
    fecha(m_fdConexao);
}

Attachment& TdmCon::FDConexao()
{
    if (!m_fdConexao.isAttached())
        throw DbError(QStringLiteral("Sem conexão com o banco de dados local"));
    return m_fdConexao;
}

const QString& TdmCon::sqlSaia()
{
    static const QString sql = QStringLiteral(
        "SELECT SDA.SDA_NUMERO, SDA.CLI_CODIGO, SDA.SIT_CODIGO, SDA.LOJ_CODIGO, SDA.ECF_CODIGO, SDA.USU_CODIGO,\n"
        "  SDA.SDA_DATA, SDA.SDA_DATAEMISSAONF, SDA.SDA_HORA, SDA.SDA_HORABAIXA, SDA.SDA_DATABAIXA,\n"
        "  SDA.SDA_NUMERONF, SDA.NAF_CFOP, SDA.SDA_QUANTIDADE, SDA.SDA_VRICMS, SDA.SDA_VRBASECALC,\n"
        "  SDA.SDA_VRTOTALNF, SDA.SDA_TOTAL, SDA.SDA_VRCANC, SDA.SDA_DESCONTO, SDA.SDA_LIQUIDO,\n"
        "  SDA.SDA_ACRESCIMO, SDA.SDA_PERCACRESC, SDA.SDA_PERCDESC, SDA.SDA_TROCO, SDA.SDA_OBS,\n"
        "  SDA.SDA_CPFCNPJ, SDA.SDA_NOMECLI, SDA.SDA_ENDCLI,\n"
        "  CLI.CLI_NOME, CLI.CLI_ENDERECO, CLI.CLI_BAIRRO, CLI.CLI_NUMERO, CLI.MUN_CODIGO, CLI.CLI_UF,\n"
        "  CLI.CLI_FONE, CLI.CLI_CPF_CNPJ, CLI.CLI_CEP, CLI.CLI_TIPO, CLI.CLI_COMPL_ENDERECO,\n"
        "  CLI.CLI_BLOQUEIO, CLI.CLI_LN, CLI.CLI_SPC, CLI.CLI_LIMITE,\n"
        "  SDA.SDA_PRAZO, SDA.SDA_ESPECIE, MUN.MUN_NOME, SDA.VEN_NUMERO, SDA.SDA_SERIE, SDA.SDA_NOECF,\n"
        "  SDA.SDA_NOCCF, SDA.SDA_NOCOOC, SDA.SDA_ENVIO, SDA.SDA_NUMDAVPVD, CLI.CLI_PRECO,\n"
        "  SIT.SIT_DESCRICAO, SDA.SDA_PROMOCIONAL, SDA.SDA_OPERACAO, SDA.TER_CODIGO, SDA.FUN_CODIGO,\n"
        "  SDA.SDA_NUMNVC, SDA.SDA_ACAOCANC, SDA.SDA_CHAVE, SDA.SDA_PROTOCOLO, SDA.SDA_SUBTOTALIZOU,\n"
        "  SDA.SDA_TOTAL - COALESCE(SDA.SDA_PROMOCIONAL,0) AS SDA_COMERCIO\n"
        "FROM SAIDAS_APOIO SDA\n"
        "INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = SDA.CLI_CODIGO\n"
        "INNER JOIN SITUACAO SIT ON SIT.SIT_CODIGO = SDA.SIT_CODIGO\n"
        "INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO = CLI.MUN_CODIGO\n"
        "WHERE SDA.SDA_NUMERO = :SDA_NUMERO");
    return sql;
}

const QString& TdmCon::sqlItsa()
{
    static const QString sql = QStringLiteral(
        "SELECT ISA.SDA_NUMERO, ISA.ISA_NUMERO, ISA.PRO_CODIGO, PRO.PRO_DESCFISCAL, PRO.PRO_ICMS, PRO.PRO_UNIDADE,\n"
        "  ISA.ISA_QTDE, ISA.ISA_PRECO, ISA.ISA_TOTAL, ISA.ISA_LIQUIDO, ISA.ISA_DESCONTO, ISA.ISA_PERCICMS,\n"
        "  ISA.ISA_PERC_RED_ICMS, ISA.ISA_PRCCOMPRA, ISA.ISA_PRCCUSTO, ISA.ISA_PERCACRESC, ISA.ISA_PERCDESC,\n"
        "  ISA.ISA_ACRESCIMO, ISA.ISA_SIT_TRIB, ISA.NAF_CFOP, ISA.ICM_CODIGO, ISA.PIS_CODIGO, ISA.COF_CODIGO,\n"
        "  ISA.CNR_CODIGO, ISA.ISA_OBS, ISA.ISA_CANCELADO, ISA.ISA_ITEM, ISA.ISA_PROMOCIONAL,\n"
        "  PRO.PRO_UNIDBAIXA, PRO.PRO_FRACIONADO, PRO.PRO_IAT, PRO.PRO_IPPT, PRO.PRO_NCM, PRO.PRO_REF,\n"
        "  PRO.PRO_PRECOESCALONADO, PRO.PRO_CODIGOBAR, ISA.ICA_CODIGO, ISA.ISA_MODELOPROMOCIONAL,\n"
        "  PRO.PRO_CODIGOCONTABIL\n"
        "FROM ITENS_SDA ISA\n"
        "INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO = ISA.PRO_CODIGO\n"
        "WHERE ISA.SDA_NUMERO = :SDA_NUMERO\n"
        "ORDER BY ISA.SDA_NUMERO, ISA.ISA_ITEM");
    return sql;
}
