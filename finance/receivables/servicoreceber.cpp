#include "finance/receivables/servicoreceber.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/activitylog.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace {

const char* const kMenu = "RC";

void poe(Dataset& ds, const char* campo, const QVariant& v)
{
    ds.fieldByName(QString::fromLatin1(campo)).setValue(v);
}

QVariant dinheiro(Currency v)
{
    return QVariant::fromValue(v);
}

QString palavraSituacao(const QString& letra)
{
    if (letra == u"C"_s)
        return u"CANCELADO"_s;
    if (letra == u"D"_s)
        return u"DEVOLVIDO"_s;
    if (letra == u"L"_s)
        return u"LIQUIDADO"_s;
    if (letra == u"R"_s)
        return u"RENEGOCIADO"_s;
    return u"ABERTO"_s;
}

bool temDireito(int perfil)
{
    return Tdma::exists() && dma().sessao().hasRight(perfil);
}

}  // namespace

ServicoReceber::ServicoReceber(Tdmr& dm, SqlConnection& con, Supervisor supervisor)
    : m_dm(dm), m_con(con), m_supervisor(std::move(supervisor))
{
    if (!m_supervisor)
        m_supervisor = [&con](int perfil) { return SolicitaSenhaPerfil(con, u"USU_PERFIS"_s, perfil, 0); };
}

int ServicoReceber::usuarioLogado() const
{
    return Tdma::exists() ? dma().sessao().usuario : 0;
}

bool ServicoReceber::statusValido(const QString& status)
{
    static const QStringList letras{u"N"_s, u"S"_s, u"I"_s, u"R"_s};
    return letras.contains(status);
}

void ServicoReceber::adicionar()
{
    m_modo = u"I"_s;
    m_valorOrig = Currency();
    Dataset& rece = m_dm.cdsRece();
    if (!rece.active()) {
        rece.setParam(u"REC_NUMERO"_s, QVariant());
        rece.open();
    }
    rece.append();
    const QDate hoje = m_dm.dataServidor();
    poe(rece, "REC_DATALANC", hoje);
    poe(rece, "REC_DATAVENC", hoje.addDays(30));
    poe(rece, "REC_DATAALTERACAO", hoje);
    poe(rece, "REC_SITUACAO", u"A"_s);
    poe(rece, "USU_CODIGO", usuarioLogado());
    poe(rece, "LOJ_CODIGO", Tdma::exists() ? dma().sessao().loja : 0);
    poe(rece, "REC_DOC", u"1"_s);
    poe(rece, "FPG_CODIGO", 5);
    for (const char* campo : {"REC_VALOR", "REC_VALORTARIFA", "REC_VALORJUROS", "REC_VALORDESC", "REC_PORCONTA",
                              "REC_VALORPAGO", "REC_DIASATRASO"})
        poe(rece, campo, dinheiro(Currency()));
    if (Tdma::exists()) {
        poe(rece, "REC_JUROS", dinheiro(dma().sessao().jmeJuros));
        poe(rece, "REC_VALORMULTA", dinheiro(dma().sessao().jmeMulta));
    }
    poe(rece, "REC_HORA", QTime::currentTime());
    for (const char* campo : {"REC_STATUS", "REC_PROTESTO", "REC_INCOBRAVEL", "REC_COBRANCATERCEIROS",
                              "REC_LOC_NA_VISITA", "REC_GEROUREMESSABANCO", "REC_CONCILIACAOINTEGRADA"})
        poe(rece, campo, u"N"_s);
    poe(rece, "REC_DOCORIGEM", u"V"_s);
}

bool ServicoReceber::alterar()
{
    Dataset& rece = m_dm.cdsRece();
    if (!RegistroSelecionado(rece))
        return false;
    if (!temDireito(50)) {
        MostraMensagem(u"Requer Senha. Perfil Usuário 50. Enter Continua"_s);
        if (!m_supervisor(50))
            return false;
    }
    iUsuarioAutorizou() = usuarioLogado();
    m_modo = u"A"_s;
    m_vencOrig = rece.fieldByName(u"REC_DATAVENC"_s).asDate();
    m_valorOrig = rece.fieldByName(u"REC_VALOR"_s).asCurrency();
    m_clienteOrig = rece.fieldByName(u"CLI_CODIGO"_s).asInteger();
    const QString situacao = rece.fieldByName(u"REC_SITUACAO"_s).asString();
    if (situacao != u"A"_s) {
        MostraMensagem(u"Documento com Situação diferente de aberto. Perfil Usuário 51"_s);
        if (!m_supervisor(51)) {
            m_modo.clear();
            return false;
        }
        const QString texto = u"REC-"_s + rece.fieldByName(u"REC_DOC"_s).asString() + u" - TORNOU DOC. DE "_s
                              + palavraSituacao(situacao) + u" P/ EM ABERTO. USU_LOGADO: "_s
                              + QString::number(usuarioLogado());
        if (!registraLog(LogOperacao::DeRisco, rece.fieldByName(u"REC_NUMERO"_s).asString(),
                         rece.fieldByName(u"REC_VALORPAGO"_s).asCurrency(), texto)) {
            m_modo.clear();
            return false;
        }
    }
    rece.edit();
    poe(rece, "REC_DATAPAG", QVariant());
    poe(rece, "REC_SITUACAO", u"A"_s);
    poe(rece, "REC_DATAALTERACAO", m_dm.dataServidor());
    poe(rece, "REC_HORA", QTime::currentTime());
    poe(rece, "USU_CODIGO", usuarioLogado());
    return true;
}

bool ServicoReceber::gravar()
{
    Dataset& rece = m_dm.cdsRece();
    if (!VerificaCamposObrigatorios(rece))
        return false;
    if (rece.fieldByName(u"REC_VALOR"_s).asCurrency() <= Currency()) {
        MostraMensagem(u"VALOR inválido!!!"_s);
        return false;
    }
    const QString situacao = rece.fieldByName(u"REC_SITUACAO"_s).asString();
    const bool fechado = QStringList{u"L"_s, u"C"_s, u"D"_s, u"R"_s}.contains(situacao);
    if (!fechado)
        poe(rece, "REC_DATAPAG", QVariant());
    else if (rece.fieldByName(u"REC_DATAPAG"_s).isNull()) {
        MostraMensagem(u"DATA PAGAMENTO inválida!"_s);
        return false;
    }
    for (const char* campo : {"BAN_CONTA", "CBA_CONTA"})
        if (rece.fieldByName(QString::fromLatin1(campo)).asString().trimmed().isEmpty())
            poe(rece, campo, QVariant());
    const QString modo = std::exchange(m_modo, QString());
    if (!aplica())
        return false;
    if (modo == u"A"_s) {
        const QString texto =
            u"REC-"_s + rece.fieldByName(u"REC_DOC"_s).asString() + u" - ALTEROU DOC. VL.ORIG:"_s
            + FormataValor(m_valorOrig) + u" P/ VL.ATUAL: "_s + FormataValor(rece.fieldByName(u"REC_VALOR"_s).asCurrency())
            + u" -CLI.ORIG:"_s + QString::number(m_clienteOrig) + u" P/CLI.ATUAL:"_s
            + rece.fieldByName(u"CLI_CODIGO"_s).asString() + u" -VC.ORIG:"_s + m_vencOrig.toString(u"dd/MM/yyyy"_s)
            + u" P/ VC.ATUAL:"_s + rece.fieldByName(u"REC_DATAVENC"_s).asDate().toString(u"dd/MM/yyyy"_s)
            + u" -USU.LOG:"_s + QString::number(usuarioLogado());
        if (registraLog(LogOperacao::DeRisco, rece.fieldByName(u"REC_NUMERO"_s).asString(),
                        rece.fieldByName(u"REC_VALORPAGO"_s).asCurrency(), texto))
            MostraMensagem(u"Operação gravada no monitoramento."_s);
    }
    return true;
}

void ServicoReceber::desfazer()
{
    m_modo.clear();
    Dataset& rece = m_dm.cdsRece();
    if (!rece.active())
        return;
    rece.cancel();
    rece.cancelUpdates();
}

bool ServicoReceber::cancelar()
{
    Dataset& rece = m_dm.cdsRece();
    if (!RegistroSelecionado(rece))
        return false;
    if (rece.fieldByName(u"REC_SITUACAO"_s).asString() == u"L"_s) {
        MostraMensagem(u"Documento está Liquidado"_s);
        return false;
    }
    MostraMensagem(u"Requer Senha. Perfil Usuário 51"_s);
    if (!m_supervisor(51))
        return false;
    const QDate hoje = m_dm.dataServidor();
    rece.edit();
    poe(rece, "REC_DATAPAG", hoje);
    poe(rece, "REC_DATAALTERACAO", hoje);
    poe(rece, "REC_SITUACAO", u"C"_s);
    poe(rece, "REC_HORA", QTime::currentTime());
    poe(rece, "REC_DIASATRASO", QVariant::fromValue(Currency(rece.fieldByName(u"REC_DATAVENC"_s).asDate().daysTo(hoje))));
    poe(rece, "USU_CODIGO", usuarioLogado());
    return aplica();
}

bool ServicoReceber::alterarStatus(const QString& digitado)
{
    Dataset& rece = m_dm.cdsRece();
    if (!RegistroSelecionado(rece))
        return false;
    const QString status = digitado.trimmed().toUpper();
    if (!statusValido(status)) {
        MostraMensagem(u"STATUS inválido! Informe N, S, I ou R."_s);
        return false;
    }
    MostraMensagem(u"Requer Senha. Perfil Usuário 52. Enter Continua"_s);
    if (!m_supervisor(52))
        return false;
    const QString texto = u"REC-"_s + rece.fieldByName(u"REC_NUMERO"_s).asString() + u"-ALTEROU STATUS DO DOC. "_s
                          + rece.fieldByName(u"REC_STATUS"_s).asString() + u" P/ "_s + status;
    if (!registraLog(LogOperacao::Alteracao, rece.fieldByName(u"REC_DOC"_s).asString(),
                     rece.fieldByName(u"REC_VALOR"_s).asCurrency(), texto))
        return false;
    rece.edit();
    poe(rece, "REC_STATUS", status);
    return aplica();
}

bool ServicoReceber::duplicar()
{
    Dataset& rece = m_dm.cdsRece();
    if (!RegistroSelecionado(rece))
        return false;
    QList<QPair<QString, QVariant>> copia;
    auto copiaSe = [&](const char* campo, bool quando) {
        if (quando)
            copia.append({QString::fromLatin1(campo), rece.fieldByName(QString::fromLatin1(campo)).value()});
    };
    auto positivo = [&](const char* campo) { return rece.fieldByName(QString::fromLatin1(campo)).asInteger() > 0; };
    auto texto = [&](const char* campo) { return !rece.fieldByName(QString::fromLatin1(campo)).asString().isEmpty(); };
    auto data = [&](const char* campo) { return rece.fieldByName(QString::fromLatin1(campo)).asDate().isValid(); };
    for (const char* campo : {"VEN_NUMERO", "CCC_NUMERO", "FUN_CODIGO", "PRE_CODIGO"})
        copiaSe(campo, positivo(campo));
    for (const char* campo : {"BAN_CONTA", "CBA_CONTA"})
        copiaSe(campo, texto(campo));
    for (const char* campo : {"CLI_CODIGO", "FPG_CODIGO", "LOJ_CODIGO", "REC_CARTAO", "REC_RESUMOCARTAO", "REC_STATUS",
                              "REC_PROTESTO", "REC_INCOBRAVEL", "REC_VALOR", "REC_VALORMULTA", "REC_VALORDESC",
                              "REC_JUROS", "REC_VALORJUROS", "REC_DATAVENC", "REC_DATALANC"})
        copiaSe(campo, true);
    for (const char* campo : {"REC_DATAVISITA", "REC_DATACONC"})
        copiaSe(campo, data(campo));
    rece.append();
    try {
        for (const auto& [campo, valor] : copia)
            rece.fieldByName(campo).setValue(valor);
        poe(rece, "REC_DOC", u"1"_s);
        poe(rece, "USU_CODIGO", usuarioLogado());
        poe(rece, "REC_DATAALTERACAO", QDate::currentDate());
        poe(rece, "REC_HORA", QTime::currentTime());
        poe(rece, "REC_SITUACAO", u"A"_s);
    } catch (const std::exception& e) {
        rece.cancel();
        MostraMensagem(QString::fromUtf8(e.what()));
        return false;
    }
    return aplica();
}

bool ServicoReceber::gerarParcelas(const QString& parcelas, const QString& parcelaInicial,
                                   const QDate& primeiroVencimento)
{
    Dataset& rece = m_dm.cdsRece();
    if (!RegistroSelecionado(rece))
        return false;
    bool ok = false;
    int quantas = parcelas.trimmed().toInt(&ok);
    if (!ok)
        quantas = 1;
    int primeira = parcelaInicial.trimmed().toInt(&ok);
    if (!ok)
        primeira = 2;
    try {
        Transaction tx(m_con.attachment());
        Statement q(tx, u"EXECUTE PROCEDURE GERAR_PARC_ARECEBER(:NUMERO, :PARCELAS, :USU_CODIGO, :DTVENCINICIAL, "
                        ":NOPARCINICIAL)"_s);
        q.bind(u"NUMERO"_s, rece.fieldByName(u"REC_NUMERO"_s).asInteger());
        q.bind(u"PARCELAS"_s, quantas);
        q.bind(u"USU_CODIGO"_s, usuarioLogado());
        q.bind(u"DTVENCINICIAL"_s, primeiroVencimento);
        q.bind(u"NOPARCINICIAL"_s, primeira);
        q.execute();
        tx.commit();
    } catch (const DbError& e) {
        MostraMensagem(u"ATENÇÃO: Transações não efetivadas no banco de dados.\r"_s + e.message());
        return false;
    }
    MostraMensagem(u"DOCUMENTOS duplicados com sucesso"_s);
    return true;
}

bool ServicoReceber::aplica()
{
    Dataset& rece = m_dm.cdsRece();
    try {
        if (rece.state() == Dataset::State::Insert || rece.state() == Dataset::State::Edit)
            rece.post();
        if (rece.applyUpdates(0) == 0)
            return true;
    } catch (const std::exception&) {
    }
    rece.cancel();
    rece.cancelUpdates();
    return false;
}

bool ServicoReceber::registraLog(int operacao, const QString& documento, Currency valor, const QString& texto)
{
    const int autorizou = iUsuarioAutorizou() > 0 ? iUsuarioAutorizou() : usuarioLogado();
    const int registro = m_dm.cdsRece().fieldByName(u"REC_NUMERO"_s).asInteger();
    return GravarLog(m_con, autorizou, usuarioLogado(), registro, texto, Currency(1), valor, documento, operacao,
                     QString::fromLatin1(kMenu));
}
