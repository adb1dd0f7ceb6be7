#include "finance/receivables/baixatitulo.h"

#include "app/formopener.h"
#include "app/fsenha.h"
#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/rounding.h"
#include "data/activitylog.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "finance/receivables/passostransacao.h"
#include "finance/regrasreceber.h"

using namespace Qt::StringLiterals;

namespace baixatitulo_detail {

Field& campoLiqu(Dataset& ds, const char* nome)
{
    return ds.fieldByName(QString::fromLatin1(nome));
}

QString textoParametro(int parametro)
{
    return regras::parametroLoja(regras::lojaLogada(), parametro, "CPL_PERFIL").toString().trimmed();
}

std::optional<Currency> valorParametro(int parametro)
{
    const QVariant v = regras::parametroLoja(regras::lojaLogada(), parametro, "CPL_VALOR");
    if (!v.isValid())
        return std::nullopt;
    return regras::vazio(v) ? Currency() : v.value<Currency>();
}

Currency limiteUsuario(const char* coluna)
{
    const QVariant v = dma().sessao().user.value(QString::fromLatin1(coluna));
    return v.canConvert<Currency>() ? v.value<Currency>() : Currency();
}

Currency lojaReal(const char* nome)
{
    return dma().sessao().real(QString::fromLatin1(nome));
}

// A percentage as the checks compare it: two places, cut.
Currency percentual(Currency parte, Currency todo)
{
    return todo.isZero() ? Currency(100) : (parte * 100 / todo).truncated(2);
}

}  // namespace baixatitulo_detail

using namespace baixatitulo_detail;

ServicoBaixaTitulo::ServicoBaixaTitulo(Tdmr& dm, SqlConnection& con, Supervisor supervisor,
                                       SupervisorPercentual percentual, CobrancaPix pix)
    : m_dm(dm), m_con(con), m_supervisor(std::move(supervisor)), m_percentual(std::move(percentual)), m_pix(std::move(pix))
{
    if (!m_supervisor)
        m_supervisor = [&con](int perfil) { return SolicitaSenhaPerfil(con, u"USU_PERFIS"_s, perfil, 155); };
    if (!m_percentual)
        m_percentual = [&con](Currency p, const QString& campo) {
            dma().nDesconto = p;
            dma().sCampo = campo;
            dma().lResposta = false;
            TfSenha2 senha(con);
            senha.exec();
            return dma().lResposta;
        };
}

bool ServicoBaixaTitulo::abrir()
{
    Dataset& liq = m_dm.cdsLiqu();
    try {
        m_desconto410 = Currency();
        m_txid.clear();
        liq.edit();
        const QDate hoje = m_dm.dataServidor();
        campoLiqu(liq, "REC_DATAPAG").setValue(hoje);
        campoLiqu(liq, "REC_PORCONTA").setAsCurrency(Currency());
        const QDate venc = campoLiqu(liq, "REC_DATAVENC").asDate();
        int diasAntes = venc.isValid() ? int(hoje.daysTo(venc)) : 0;
        if (Currency(diasAntes) <= lojaReal("loj_diasCarencia"))
            diasAntes = 0;
        m_formaInicial = campoLiqu(liq, "FPG_CODIGO").asInteger();
        const QVariant forma = campoLiqu(liq, "FPG_CODIGO").value();
        const QVariant aviso = regras::campoForma(forma, "FPG_MENSAGEMDEBAIXA");
        if (aviso.isValid() && !aviso.isNull() && !aviso.toString().isEmpty())
            MostraMensagem(aviso.toString());
        if (!regras::formaExiste(forma) || regras::campoForma(forma, "FPG_CODIGORES").toString().trimmed() == u"5"_s)
            campoLiqu(liq, "FPG_CODIGO").setValue(1);
        if (m_dm.iCodigoPre > 0 && dma().sessao().text(u"loj_fixacobradorbxtitulo"_s) == u"S"_s)
            campoLiqu(liq, "PRE_CODIGO").setValue(m_dm.iCodigoPre);
        const Currency valor = campoLiqu(liq, "REC_VALOR").asCurrency();
        const auto p410 = valorParametro(410);
        const Currency descantmensal = lojaReal("loj_descantmensal");
        const Currency provisao = lojaReal("loj_dias_provisaodesconto");
        if (p410 && *p410 > Currency() && venc >= hoje) {
            m_desconto410 = Arredonda(2, valor * *p410 / 100);
            campoLiqu(liq, "REC_VALORDESC").setAsCurrency(m_desconto410);
            campoLiqu(liq, "REC_VALORPAGO").setAsCurrency(valor - m_desconto410);
        } else if (regras::formaExiste(campoLiqu(liq, "FPG_CODIGO").value())) {
            if (m_dm.nDescontoFinanceiro > Currency()) {
                const Currency desconto = Arredonda(2, valor * m_dm.nDescontoFinanceiro / 100);
                campoLiqu(liq, "REC_VALORJUROS").setAsCurrency(Currency());
                campoLiqu(liq, "REC_VALORDESC").setAsCurrency(desconto);
                campoLiqu(liq, "REC_VALORPAGO").setAsCurrency(valor - desconto);
            } else if (descantmensal > Currency() && diasAntes > 0
                       && ((lojaReal("loj_diasCarencia").isZero() && provisao.isZero())
                           || (provisao > Currency() && Currency(diasAntes) > provisao))) {
                const Currency pago = campoLiqu(liq, "REC_VALORPAGO").asCurrency();
                campoLiqu(liq, "REC_VALORDESC").setAsCurrency(Arredonda(2, pago * descantmensal / 100 / 30 * diasAntes));
            }
        }
    } catch (const std::exception&) {
        liq.cancel();
        MostraMensagem(u"ATENÇÃO: Documento com erros! "_s);
        return false;
    }
    m_valorOrig = campoLiqu(liq, "REC_VALORPAGO").asCurrency();
    return true;
}

bool ServicoBaixaTitulo::dataEditavel() const
{
    const QString tipo = regras::campoForma(m_formaInicial, "FPG_CODIGORES").toString().trimmed();
    if (tipo == u"4"_s || tipo == u"6"_s)
        return true;
    return QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"7"_s}.contains(tipo) && dma().sessao().hasRight(203);
}

void ServicoBaixaTitulo::desfazer()
{
    m_dm.cdsLiqu().cancel();
}

QString ServicoBaixaTitulo::observacaoLiquidacao(const QString& guardada, const QString& digitada, const QString& cartao,
                                                 const QString& txid)
{
    const QString cauda = !cartao.trimmed().isEmpty() || txid.size() > 2 ? u" #"_s + cartao + txid : QString();
    const QString texto = guardada.isEmpty() ? digitada + cauda : guardada.left(600) + u" - "_s + digitada + cauda;
    return texto.left(600);
}

bool ServicoBaixaTitulo::pedePercentual(Currency p, const QString& texto, Currency limite, const QString& campo)
{
    MostraMensagem(u"Requer Senha. "_s + FormataValor(p) + texto + FormataValor(limite));
    return m_percentual(p, campo);
}

bool ServicoBaixaTitulo::descontoLiberado()
{
    Dataset& liq = m_dm.cdsLiqu();
    const Currency desconto = campoLiqu(liq, "REC_VALORDESC").asCurrency();
    const Currency juros = campoLiqu(liq, "REC_VALORJUROS").asCurrency();
    const Currency valor = campoLiqu(liq, "REC_VALOR").asCurrency();
    const int dias = campoLiqu(liq, "REC_DIAS").asInteger();
    const auto p8 = valorParametro(8);
    const Currency maiorJuros = limiteUsuario("USU_DESCMAIORJUROS");
    const QString campoMaiorJuros = u"USU_DESCMAIORJUROS"_s;
    if (desconto <= Currency())
        return true;
    if (m_dm.nDescontoFinanceiro > Currency()) {
        if (desconto <= Arredonda(2, valor * m_dm.nDescontoFinanceiro / 100))
            return true;
        // Over the title's value: with no interest the quotient over the interest means nothing.
        return pedePercentual(percentual(desconto, valor), u" % PERCENTUAL de desconto é maior que o % da Forma de Pagamento: "_s,
                              maiorJuros, campoMaiorJuros);
    }
    if (p8 && Currency(dias) > *p8) {
        const Currency p = percentual(desconto, juros);
        if (desconto > juros && juros > Currency()) {
            if (p - 100 > maiorJuros)
                return pedePercentual(p - 100, u" %. PERCENTUAL de descontos é maior que o % do juros: "_s, maiorJuros,
                                      campoMaiorJuros);
            return true;
        }
        const Currency caixa = limiteUsuario("USU_DESC_CAIXA");
        if (p > caixa)
            return pedePercentual(p, u" % PERCENTUAL de desconto no juros é superior ao permitido de "_s, caixa,
                                  u"USU_DESC_CAIXA"_s);
        return true;
    }
    if (dias >= 1 && p8 && Currency(dias) <= *p8) {
        if (desconto <= juros)
            return true;
        const Currency p = percentual(desconto, juros);
        if (p > maiorJuros)
            return pedePercentual(p, u" % PERCENTUAL de descontos é maior que o % do juros: "_s, maiorJuros,
                                  campoMaiorJuros);
        return true;
    }
    if (!juros.isZero())
        return true;
    // An early-payment discount.
    const int diasAntes = -dias;
    const Currency descantmensal = lojaReal("loj_descantmensal");
    Currency p;
    if (descantmensal > Currency() && Currency(diasAntes) > lojaReal("loj_dias_provisaodesconto")) {
        const Currency permitido = valor * descantmensal / 100 / 30 * diasAntes;
        if (desconto <= permitido)
            return true;
        p = valor.isZero() ? Currency(100) : (desconto / diasAntes * 30 * 100 / valor).truncated(2);
    } else {
        p = percentual(desconto, valor);
    }
    if (p <= Currency())
        p = Currency(100);
    const QVariant forma = campoLiqu(liq, "FPG_CODIGO").value();
    const QVariant descontoDav = regras::campoForma(forma, "FPG_DESCONTO");
    const QString tipo = regras::campoForma(forma, "FPG_CODIGORES").toString().trimmed();
    if (descontoDav.canConvert<Currency>() && descontoDav.value<Currency>() > Currency()
        && (tipo == u"4"_s || tipo == u"6"_s))
        return true;
    if (p > descantmensal)
        return pedePercentual(p, u" % PERCENTUAL de desconto na antecipação ultrapassou o limite: "_s, descantmensal,
                              u"USU_DESC_CAIXA_ANT"_s);
    return true;
}

ServicoBaixaTitulo::Resultado ServicoBaixaTitulo::gravar()
{
    Dataset& liq = m_dm.cdsLiqu();
    auto c = [&](const char* nome) -> Field& { return campoLiqu(liq, nome); };
    auto recusa = [](const QString& texto) {
        MostraMensagem(texto);
        return Resultado::Recusado;
    };
    const Currency valor = c("REC_VALOR").asCurrency();
    c("REC_VALORPAGO").setAsCurrency(valor + c("REC_VALORJUROS").asCurrency() - c("REC_VALORDESC").asCurrency()
                                     + c("REC_VALORMULTA").asCurrency());
    const Currency pago = c("REC_VALORPAGO").asCurrency();
    const Currency porConta = c("REC_PORCONTA").asCurrency();
    const QVariant forma = c("FPG_CODIGO").value();
    const int logado = dma().sessao().usuario;
    if (porConta < Currency())
        return recusa(u"IMPOSSÍVEL efetuar baixa de POR CONTA com valor menor que zero"_s);
    if (textoParametro(77) == u"S"_s && c("REC_CARTAO").asString().trimmed().isEmpty()
        && regras::campoForma(forma, "FPG_TIPO").toString().trimmed() != u"O"_s)
        return recusa(u"CV do cartão não foi digitado"_s);
    if (c("REC_DATAPAG").asDate() < c("REC_DATALANC").asDate())
        return recusa(u"Data do Pagamento Inferior a Data do Lançamento"_s);
    m_dm.lBaixou = false;
    iUsuarioAutorizou() = logado;
    if (forma.toInt() == 5)
        return recusa(u"IMPOSSÍVEL baixar título nesta forma de pagamento!"_s);
    if (porConta > Currency() && !dma().sessao().hasRight(171)) {
        MostraMensagem(u"Requer Senha. RECEBIMENTO PARCIAL. Perfil 171"_s);
        if (!m_supervisor(171))
            return Resultado::Recusado;
    }
    const QVariant p37 = regras::parametroLoja(regras::lojaLogada(), 37, "CPL_PERFIL");
    if (p37.isValid() && (p37.toString().trimmed().isEmpty() || p37.toString().trimmed() == u"N"_s) && forma.toInt() > 1
        && forma.toInt() != m_formaInicial && !dma().sessao().hasRight(182)) {
        MostraMensagem(u"Requer Senha. FORMA DE PAGAMENTO foi alterada. Perfil 182"_s);
        if (!m_supervisor(182))
            return Resultado::Recusado;
    }
    if (porConta > Currency() && porConta >= pago)
        return recusa(u"IMPOSSÍVEL efetuar baixa de POR CONTA maior ou igual ao VALOR A PAGAR!"_s);
    bool liberado = true;
    if (c("REC_STATUS").asString() != u"SIM"_s) {
        const auto p410 = valorParametro(410);
        if (p410 && *p410 > Currency() && c("REC_DATAVENC").asDate() >= m_dm.dataServidor()) {
            if (c("REC_VALORDESC").asCurrency() > m_desconto410)
                return recusa(u"Desconto ultrapassa o permitido!"_s);
        } else {
            liberado = descontoLiberado();
        }
    }
    if (!liberado) {
        liq.cancel();
        return Resultado::Fechado;
    }
    bool pixManual = false;
    if (textoParametro(417) == u"S"_s && regras::campoForma(forma, "FPG_PIX").toString().trimmed() == u"S"_s) {
        if (PerguntaConfirmacao(u"Efetua Cobrança PIX ? "_s) == MsgAnswer::Sim) {
            const Currency cobrar = porConta > Currency() ? porConta : pago;
            if (!m_pix || !m_pix(cobrar, c("CLI_NOME").asString(), m_txid))
                return Resultado::Recusado;
        } else {
            MostraMensagem(u"Requer Senha. Perfil Usuário 382"_s);
            if (!m_supervisor(382))
                return Resultado::Recusado;
            pixManual = true;
        }
    }
    if (PerguntaConfirmacao(u"Baixa documento? "_s) != MsgAnswer::Sim) {
        liq.cancel();
        return Resultado::Fechado;
    }
    const int numero = c("REC_NUMERO").asInteger();
    const QString doc = c("REC_DOC").asString();
    const int autorizou = iUsuarioAutorizou() > 0 ? iUsuarioAutorizou() : logado;
    auto registra = [&](PassosTransacao& passos, const QString& texto) {
        if (GravarLog(m_con, autorizou, logado, numero, texto, Currency(1), valor, c("VEN_NUMERO").asString(),
                      LogOperacao::Alteracao, u"CX"_s))
            return true;
        passos.falha(sUltimoErroBD());
        return false;
    };
    PassosTransacao passos(m_con);
    if (pixManual)
        passos.passo([&] { return registra(passos, u"CXA-"_s + doc + u" BAIXOU PIX MANUAL : "_s + doc); });
    if (pago != m_valorOrig)
        passos.passo([&] {
            return registra(passos, u"CXA-"_s + doc + u" VL S/JUROS: "_s + FormataValor(valor) + u" VL C/JUROS: "_s
                                        + FormataValor(m_valorOrig) + u" VL DESC: "_s + FormataValor(m_valorOrig - pago));
        });
    Transaction& tx = *m_con.transaction();
    passos.passo([&] {
        Statement st(tx, u"SELECT REC_OBSERVACOES FROM CONTASRECEBER WHERE REC_NUMERO = :REC_NUMERO"_s);
        st.bind(u"REC_NUMERO"_s, DbValue(numero));
        st.execute();
        const QString guardada = st.fetch() && !st.isNull(0) ? st.asString(0) : QString();
        st.close();
        ProcedureQuery& q = m_dm.qrLiq_Receber();
        q.close();
        q.setParam(u"REC_NUMERO"_s, numero);
        q.setParam(u"REC_DOC"_s, doc);
        q.setParam(u"LOJ_CODIGO"_s, regras::lojaLogada());
        q.setParam(u"USU_CODIGO"_s, logado);
        for (const char* nome : {"FPG_CODIGO", "REC_DATAPAG", "REC_DATAVENC", "REC_VALORDESC", "REC_VALORJUROS",
                                 "REC_VALORMULTA", "REC_PORCONTA", "REC_VALORPAGO", "REC_VALOR", "BAN_CONTA", "CLI_NOME"})
            q.setParam(QString::fromLatin1(nome), c(nome).value());
        const int cobrador = c("PRE_CODIGO").asInteger();
        q.setParam(u"PRE_CODIGO"_s, cobrador > 0 ? QVariant(cobrador) : QVariant());
        q.setParam(u"REC_OBS"_s, observacaoLiquidacao(guardada, c("REC_OBS").asString(), c("REC_CARTAO").asString(), m_txid));
        q.ExecSQL(tx);
        return true;
    });
    // The procedure's word is checked before anything is kept.
    bool naoBaixado = false;
    if (passos.ok())
        naoBaixado = m_dm.qrConfLiquida(tx, numero) != u"L"_s;
    if (naoBaixado) {
        passos.falha(QString());
        passos.conclui(u"ATENÇÃO: documento não baixado. Verifique o comprovante de pagamento! "_s);
        liq.cancel();
        return Resultado::Falhou;
    }
    if (!passos.conclui(u"ATENÇÃO: Transações não efetivadas no banco de dados. "_s)) {
        liq.cancel();
        return Resultado::Falhou;
    }
    liq.post();
    m_dm.lBaixou = true;
    m_dm.nValorDoc = porConta > Currency() ? porConta : pago;
    m_dm.iCodigoPre = c("PRE_CODIGO").asInteger();
    return Resultado::Baixado;
}
