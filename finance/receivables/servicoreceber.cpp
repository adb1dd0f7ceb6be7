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
#include "finance/receivables/passostransacao.h"
#include "finance/regrasreceber.h"
#include "people/gerarproccontabeis.h"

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

QString textoParametroReceber(int loja, int parametro)
{
    return regras::parametroLoja(loja, parametro, "CPL_PERFIL").toString().trimmed();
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
    fechaHoje(u"C"_s);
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

void ServicoReceber::fechaHoje(const QString& situacao)
{
    Dataset& rece = m_dm.cdsRece();
    const QDate hoje = m_dm.dataServidor();
    rece.edit();
    poe(rece, "REC_DATAPAG", hoje);
    poe(rece, "REC_DATAALTERACAO", hoje);
    poe(rece, "REC_SITUACAO", situacao);
    poe(rece, "REC_HORA", QTime::currentTime());
    poe(rece, "REC_DIASATRASO", QVariant::fromValue(Currency(rece.fieldByName(u"REC_DATAVENC"_s).asDate().daysTo(hoje))));
    poe(rece, "USU_CODIGO", usuarioLogado());
}

QString ServicoReceber::historicoMovimento(const QString& documento, const QString& cliente, int corte)
{
    return u"REF: "_s + documento + u"-"_s + cliente.left(corte);
}

bool ServicoReceber::baixar()
{
    Dataset& rece = m_dm.cdsRece();
    if (!RegistroSelecionado(rece))
        return false;
    iUsuarioAutorizou() = usuarioLogado();
    const QString situacao = rece.fieldByName(u"REC_SITUACAO"_s).asString();
    static const QHash<QString, QString> recusas{{u"L"_s, u"Documento está Liquidado"_s},
                                                 {u"C"_s, u"Documento está Cancelado"_s},
                                                 {u"D"_s, u"Documento está Devolvido"_s}};
    if (recusas.contains(situacao)) {
        MostraMensagem(recusas.value(situacao));
        return false;
    }
    if (!temDireito(52)) {
        MostraMensagem(u"Requer Senha. Perfil Usuário 52. Enter Continua"_s);
        if (!m_supervisor(52))
            return false;
    }
    fechaHoje(u"L"_s);
    m_modo = u"B"_s;
    return true;
}

bool ServicoReceber::gravarBaixa()
{
    Dataset& rece = m_dm.cdsRece();
    if (!rece.active() || rece.state() != Dataset::State::Edit)
        return false;
    auto campo = [&](const char* nome) -> Field& { return rece.fieldByName(QString::fromLatin1(nome)); };
    const QString situacao = campo("REC_SITUACAO").asString();
    if (situacao == u"A"_s || situacao == u"C"_s) {
        MostraMensagem(situacao == u"A"_s ? u"Operação Inválida"_s : u"Cancele o Documento usando o F8 "_s);
        desfazer();
        return false;
    }
    static const QHash<QString, QString> palavras{
        {u"D"_s, u"DEVOLVIDO"_s}, {u"L"_s, u"LIQUIDADO"_s}, {u"R"_s, u"RENEGOCIADO"_s}};
    const QString palavra = palavras.value(situacao, u"OUTROS"_s);
    for (const char* conta : {"BAN_CONTA", "CBA_CONTA"})
        if (campo(conta).asString().trimmed().isEmpty())
            poe(rece, conta, QVariant());
    const Currency valor = campo("REC_VALOR").asCurrency();
    const Currency juros = campo("REC_VALORJUROS").asCurrency();
    const Currency multa = campo("REC_VALORMULTA").asCurrency();
    const Currency desconto = campo("REC_VALORDESC").asCurrency();
    const Currency porConta = campo("REC_PORCONTA").asCurrency();
    const Currency recebido = porConta > Currency() ? porConta : valor + juros + multa - desconto;
    const int numero = campo("REC_NUMERO").asInteger();
    const int loja = campo("LOJ_CODIGO").asInteger();
    const QString conta = campo("BAN_CONTA").asString().trimmed();
    const QString historico = historicoMovimento(campo("REC_DOC").asString(), campo("CLI_NOME").asString());

    PassosTransacao passos(m_con);
    passos.passo([&] {
        withTransaction(m_con, [&](Transaction& tx) {
            const bool banco = !conta.isEmpty();
            Statement st(tx, banco
                                 ? u"INSERT INTO ITENSBAN (ITB_NUMERO, ITB_DOCUMENTO, LOJ_CODIGO, FPG_CODIGO, ITB_VALOR, "
                                   "ITB_TIPO, ITB_HISTORICO, BAN_CONTA, HIS_CODIGO, ITB_DATA, ITB_HORA, ITB_COMPENSADO, "
                                   "USU_CODIGO, ITB_DATAALTERACAO, ITB_CHEQUE, ITB_CONFIRMADO) VALUES "
                                   "(GEN_ID(GEN_NUMEROITB, 1), :DOC, :LOJ, 1, :VALOR, 'C', :HIST, :CONTA, 1, :DATA, "
                                   "CURRENT_TIME, 'S', :USU, CURRENT_DATE, :CHEQUE, 'S')"_s
                                 : u"INSERT INTO TESOURARIA (TES_NUMERO, TES_DOCUMENTO, LOJ_CODIGO, FPG_CODIGO, TES_VALOR, "
                                   "TES_TIPO, TES_HISTORICO, TES_DATA, USU_CODIGO, TES_TITULO, TES_CHEQUE, "
                                   "TES_DATAALTERACAO, TES_HORA, DES_CODIGO) VALUES (GEN_ID(GEN_NUMEROTES, 1), :DOC, "
                                   ":LOJ, 1, :VALOR, 'C', :HIST, :DATA, :USU, :TITULO, :CHEQUE, CURRENT_DATE, "
                                   "CURRENT_TIME, :DES)"_s);
            st.bind(u"DOC"_s, DbValue(u"R"_s + QString::number(numero)));
            st.bind(u"LOJ"_s, DbValue(loja));
            st.bind(u"VALOR"_s, DbValue(recebido));
            st.bind(u"HIST"_s, DbValue(historico));
            st.bind(u"DATA"_s, DbValue(campo("REC_DATAPAG").value()));
            st.bind(u"USU"_s, DbValue(usuarioLogado()));
            st.bind(u"CHEQUE"_s, DbValue(campo("REC_CHEQUE").value()));
            if (banco) {
                st.bind(u"CONTA"_s, DbValue(conta));
            } else {
                st.bind(u"TITULO"_s, DbValue(campo("REC_DOC").value()));
                const int destino = campo("DES_CODIGO").asInteger();
                st.bind(u"DES"_s, destino > 0 ? DbValue(destino) : DbValue());
            }
            st.execute();
        });
        return true;
    });
    if (passos.ok() && textoParametroReceber(loja, 242) == u"S"_s) {
        const bool semAcrescimo = (juros + multa).isZero() && desconto.isZero();
        bool primeiraForma = false;
        auto lanca = [&](const char* acao, int evento, Currency quanto) {
            passos.passo([&] {
                m_dm.CRUD_ProcessosContabeis(QString::fromLatin1(acao), u"I"_s, evento, numero, quanto);
                if (!dma().lResposta)
                    passos.falha(m_dm.ultimoErroContabil());
                return dma().lResposta;
            });
        };
        if (conta.isEmpty()) {
            primeiraForma = semAcrescimo;
            lanca(semAcrescimo ? "CAIXAF1" : "CAIXAF2", 1,
                  semAcrescimo ? campo("REC_VALORPAGO").asCurrency() : valor + multa + juros - desconto);
        } else {
            primeiraForma = semAcrescimo;
            lanca(semAcrescimo ? "BANCOF1" : "BANCOF2", 0, semAcrescimo ? valor : campo("REC_VALORPAGO").asCurrency());
        }
        if (juros > Currency())
            lanca("JUROS", 4, juros);
        if (desconto > Currency())
            lanca("DESCONTO", 5, desconto);
        if (multa > Currency())
            lanca("MULTA", 6, multa);
        if (!primeiraForma)
            lanca("CLIENTE", 0, valor);
    }
    m_modo.clear();
    return concluiTitulo(passos, u" - BAIXOU DOC. ABERTO P/ "_s + palavra);
}

bool ServicoReceber::estornarTitulo()
{
    Dataset& rece = m_dm.cdsRece();
    if (!RegistroSelecionado(rece) || rece.fieldByName(u"REC_SITUACAO"_s).asString() != u"L"_s) {
        MostraMensagem(u"Documento deve está em baixado"_s);
        return false;
    }
    iUsuarioAutorizou() = usuarioLogado();
    MostraMensagem(u"Requer Senha. Perfil Usuário 51. Enter Continua"_s);
    if (!m_supervisor(51))
        return false;
    if (PerguntaConfirmacao(u"Confirma ?"_s) != MsgAnswer::Sim)
        return false;
    const int numero = rece.fieldByName(u"REC_NUMERO"_s).asInteger();
    const int loja = rece.fieldByName(u"LOJ_CODIGO"_s).asInteger();
    const bool banco = !rece.fieldByName(u"BAN_CONTA"_s).asString().trimmed().isEmpty();
    rece.edit();
    poe(rece, "REC_DATAPAG", QVariant());
    poe(rece, "REC_SITUACAO", u"A"_s);
    poe(rece, "REC_DATAALTERACAO", m_dm.dataServidor());
    poe(rece, "REC_HORA", QTime::currentTime());
    poe(rece, "USU_CODIGO", usuarioLogado());

    PassosTransacao passos(m_con);
    passos.passo([&] {
        withTransaction(m_con, [&](Transaction& tx) {
            Statement st(tx, banco ? u"DELETE FROM ITENSBAN WHERE ITB_DOCUMENTO = :DOC"_s
                                   : u"DELETE FROM TESOURARIA WHERE TES_DOCUMENTO = :DOC"_s);
            st.bind(u"DOC"_s, DbValue(u"R"_s + QString::number(numero)));
            st.execute();
        });
        return true;
    });
    // The settlement's entries go with it, or the books would keep money the title no longer has.
    if (textoParametroReceber(loja, 242) == u"S"_s)
        passos.passo([&] { return excluiLancamentos(passos, u"RC"_s + QString::number(numero)); });
    return concluiTitulo(passos, u" - ESTORNOU TITULO."_s);
}

bool ServicoReceber::concluiTitulo(PassosTransacao& passos, const QString& acao)
{
    Dataset& rece = m_dm.cdsRece();
    passos.passo([&] {
        const QString texto = u"REC-"_s + rece.fieldByName(u"REC_DOC"_s).asString() + acao + u" USU_LOGADO: "_s
                              + QString::number(usuarioLogado());
        if (registraLog(LogOperacao::DeRisco, rece.fieldByName(u"REC_NUMERO"_s).asString(),
                        rece.fieldByName(u"REC_VALORPAGO"_s).asCurrency(), texto))
            return true;
        passos.falha(sUltimoErroBD());
        return false;
    });
    passos.passo([&] {
        rece.post();
        return rece.applyUpdates(0) == 0;
    });
    if (passos.conclui(u"ATENÇÃO: Baixa não efetivada no banco de dados. "_s))
        return true;
    rece.cancel();
    rece.cancelUpdates();
    return false;
}

bool ServicoReceber::marcaCobrancaTerceiros()
{
    Dataset& rece = m_dm.cdsRece();
    if (!rece.active() || !rece.hasCurrent() || rece.isEmpty()) {
        MostraMensagem(u"Nenhum registro selecionado"_s);
        return false;
    }
    const QString marca =
        PerguntaConfirmacao(u"S-im para Marcar Todos - N-ão para Desmarcar Todos ?"_s) == MsgAnswer::Sim ? u"S"_s : u"N"_s;
    if (PerguntaConfirmacao(u"Confirma Operação ?"_s) != MsgAnswer::Sim)
        return false;
    try {
        withTransaction(m_con, [&](Transaction& tx) {
            Statement st(tx, u"UPDATE CONTASRECEBER SET REC_COBRANCATERCEIROS = :MARCA WHERE CLI_CODIGO = :CLIENTE "
                             "AND REC_SITUACAO = 'A'"_s);
            st.bind(u"MARCA"_s, DbValue(marca));
            st.bind(u"CLIENTE"_s, DbValue(rece.fieldByName(u"CLI_CODIGO"_s).asLargeInt()));
            st.execute();
        });
    } catch (const UserError& e) {
        MostraMensagem(u"Transação não efetivada no banco de dados.\r"_s + e.fullText());
        return false;
    }
    MostraMensagem(u"Atualização efetuada com sucesso."_s);
    return true;
}

bool ServicoReceber::estornarLote(int lote)
{
    MostraMensagem(u"Requer senha. Perfil Usuário 51. Enter continua"_s);
    if (!m_supervisor(51))
        return false;
    if (PerguntaConfirmacao(u"Confirma ?"_s) != MsgAnswer::Sim)
        return false;
    PassosTransacao passos(m_con);
    passos.passo([&] {
        withTransaction(m_con, [&](Transaction& tx) {
            for (const QString& sql : {u"DELETE FROM ITENSBAN WHERE ITB_LOTE = :LOTE"_s,
                                       u"DELETE FROM TESOURARIA WHERE TES_LOTE = :LOTE"_s}) {
                Statement st(tx, sql);
                st.bind(u"LOTE"_s, DbValue(lote));
                st.execute();
            }
            Statement st(tx, u"UPDATE CONTASRECEBER SET REC_DATAPAG = NULL, REC_DATAALTERACAO = CURRENT_DATE, "
                             "REC_VALORTARIFA = 0, REC_VALORPAGO = REC_VALOR - COALESCE(REC_VALORDESC, 0), "
                             "REC_HORA = CURRENT_TIME, USU_CODIGO = :USU, REC_SITUACAO = 'A' WHERE REC_LOTE = :LOTE"_s);
            st.bind(u"USU"_s, DbValue(usuarioLogado()));
            st.bind(u"LOTE"_s, DbValue(lote));
            st.execute();
        });
        return true;
    });
    if (textoParametroReceber(regras::lojaLogada(), 242) == u"S"_s)
        passos.passo([&] { return excluiLancamentos(passos, u"RL"_s + QString::number(lote)); });
    if (!passos.conclui(u"ATENÇÃO: Estornos não efetivados no banco de dados."_s))
        return false;
    MostraMensagem(u"Títulos Estornados com sucesso"_s);
    return true;
}

bool ServicoReceber::excluiLancamentos(PassosTransacao& passos, const QString& chave)
{
    TGerarProcContabeis p;
    p.LcoChave = chave;
    p.UsuCodigo = usuarioLogado();
    TGerarProcContabeisDAO dao(m_con);
    if (dao.ExecutarSql_Excluir(p))
        return true;
    passos.falha(dao.sUltimoErroBD);
    return false;
}
