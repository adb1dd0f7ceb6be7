#include "reports/receivables/condicaoreceber.h"

#include "reports/dmrela.h"

namespace condicaoreceber {

const QString kColunasData[] = {QStringLiteral("REC.REC_DATALANC"), QStringLiteral("REC.REC_DATAVENC"),
                                QStringLiteral("REC.REC_DATAPAG"), QStringLiteral("REC.REC_DATAEMISSAOCHQ"),
                                QStringLiteral("REC.REC_DATAGEROUREMESSABANCO")};
const int kOrdensData[] = {TdmRela::ReceLancamento, TdmRela::ReceVencimento, TdmRela::RecePagamento,
                           TdmRela::ReceEmissaoCheque, TdmRela::ReceRemessa};

void simNao(SqlFilter& c, const QString& coluna, SimNao v)
{
    if (v != SimNao::Todos)
        c.add(QStringLiteral(" AND %1=?").arg(coluna), {v == SimNao::Sim ? QStringLiteral("S") : QStringLiteral("N")});
}

// An optional code: empty adds nothing; a text that is not a whole number stops the run.
bool codigo(ListingClause& c, const QString& fragmento, const QString& texto, const QString& nome)
{
    if (texto.trimmed().isEmpty())
        return true;
    const std::optional<qint64> v = parseCode(texto);
    if (!v) {
        c.refusal = nome + QStringLiteral(" deve ser um número inteiro!!!");
        return false;
    }
    c.filter.add(fragmento, {*v});
    return true;
}

void texto(SqlFilter& c, const QString& fragmento, const QString& valor)
{
    if (!valor.trimmed().isEmpty())
        c.add(fragmento, {valor.trimmed()});
}

}  // namespace condicaoreceber

ListingClause condicaoReceber(const FiltrosReceber& f)
{
    using namespace condicaoreceber;
    ListingClause saida{SqlFilter(QStringLiteral("F")), QString()};
    SqlFilter& c = saida.filter;
    const int data = qBound(1, f.data, 5) - 1;
    c.add(kColunasData[data] + QStringLiteral(" BETWEEN ? AND ?"), {f.de, f.ate});
    if (f.concessoes)
        c.add(QStringLiteral(" AND ((REC.REC_DATACONC IS NULL) OR (REC.REC_DATACONC<=?))"), {f.dataServidor});
    simNao(c, QStringLiteral("REC.REC_INCOBRAVEL"), f.incobraveis);
    simNao(c, QStringLiteral("REC.REC_PROTESTO"), f.protesto);
    const QString renegociado = QStringLiteral("%-R/%");
    switch (f.situacao) {
    case 1: c.add(QStringLiteral(" AND REC.REC_SITUACAO=?"), {QStringLiteral("A")}); break;
    case 2:
        c.add(QStringLiteral(" AND ((REC.REC_SITUACAO=?) AND ( REC.REC_DOC LIKE ? ))"), {QStringLiteral("A"), renegociado});
        break;
    case 3: c.add(QStringLiteral(" AND REC.REC_SITUACAO=?"), {QStringLiteral("L")}); break;
    case 4: c.add(QStringLiteral(" AND REC.REC_SITUACAO=?"), {QStringLiteral("C")}); break;
    case 5: c.add(QStringLiteral(" AND REC.REC_SITUACAO=?"), {QStringLiteral("D")}); break;
    case 6: c.add(QStringLiteral(" AND REC.REC_SITUACAO=?"), {QStringLiteral("R")}); break;
    case 7:
        c.add(QStringLiteral(" AND ((REC.REC_SITUACAO=?) AND ( REC.REC_DOC LIKE ? ))"), {QStringLiteral("L"), renegociado});
        break;
    default: break;
    }
    if (!codigo(saida, QStringLiteral(" AND REC.LOJ_CODIGO=?"), f.loja, QStringLiteral("Código da loja")))
        return saida;
    if (!f.formas.trimmed().isEmpty()) {
        const std::optional<QList<qint64>> formas = parseCodeList(f.formas);
        if (!formas) {
            saida.refusal = QStringLiteral("Formas de pagamento devem ser números inteiros separados por vírgula!!!");
            return saida;
        }
        c.addList(f.formaOriginal ? QStringLiteral("  AND REC.FPG_CODIGOO IN (?)") : QStringLiteral("  AND REC.FPG_CODIGO IN (?)"),
                  *formas);
    }
    const struct {
        const char* fragmento;
        const QString& valor;
        const char* nome;
    } codigos[] = {
        {"  AND CLI.ROT_CODIGO=?", f.rota, "Código da rota"},
        {"  AND ROT.ZON_CODIGO=?", f.zona, "Código da zona"},
        {"  AND REC.PRE_CODIGO=?", f.cobrador, "Código do cobrador"},
        {"  AND REC.BEM_NUMERO=?", f.bem, "Número do bem"},
        {"  AND REC.FUN_CODIGO=?", f.vendedor, "Código do vendedor"},
        {"  AND REC.COR_CODIGO=?", f.corretor, "Código do corretor"},
    };
    for (const auto& k : codigos) {
        if (!codigo(saida, QString::fromLatin1(k.fragmento), k.valor, QString::fromUtf8(k.nome)))
            return saida;
    }
    texto(c, QStringLiteral(" AND REC.BAN_CONTA=?"), f.contaBancaria);
    if (f.origem == 9 || (f.origem >= 1 && f.origem <= 5))
        c.add(QStringLiteral(" AND REC.REC_DOCORIGEM=?"), {QString::number(f.origem)});
    if (!codigo(saida, f.clienteFiador ? QStringLiteral("  AND COALESCE(REC.FIA_CODIGO,0)=?") : QStringLiteral("  AND REC.CLI_CODIGO=?"),
                f.cliente, QStringLiteral("Código do cliente"))
        || !codigo(saida, QStringLiteral("  AND CLI.MUN_CODIGO=?"), f.municipio, QStringLiteral("Código do município"))
        || !codigo(saida, QStringLiteral("  AND CLI.LOC_CODIGO=?"), f.localidade, QStringLiteral("Código da localidade")))
        return saida;
    texto(c, QStringLiteral("  AND CLI.CLI_BAIRRO=?"), f.bairro);
    texto(c, QStringLiteral("  AND CLI.CLI_UF=?"), f.uf);
    texto(c, QStringLiteral("  AND CLI.CLI_CONCEITO=?"), f.conceito);
    simNao(c, QStringLiteral("CLI.CLI_SPC"), f.spc);
    simNao(c, QStringLiteral("CLI.CLI_ESPECIAL"), f.especial);
    texto(c, QStringLiteral("  AND REC.REC_CARTAO=?"), f.cartao);
    texto(c, QStringLiteral("  AND REC.REC_RESUMOCARTAO=?"), f.resumo);
    if (!codigo(saida, QStringLiteral("  AND REC.DES_CODIGO=?"), f.destino, QStringLiteral("Código do destino"))
        || !codigo(saida, QStringLiteral("  AND REC.REC_LOTE=?"), f.lote, QStringLiteral("Número do lote")))
        return saida;
    if (f.modelo == 7)
        c.add(QStringLiteral("  AND COALESCE(REC.BEM_NUMERO,0)>0"));
    simNao(c, QStringLiteral("CLI.CLI_COBRANCA"), f.cobranca);
    simNao(c, QStringLiteral("REC.REC_CONCILIACAOINTEGRADA"), f.conciliacao);
    if (f.valorPagoMenor)
        c.add(QStringLiteral("  AND COALESCE(REC.REC_VALORPAGO,0) < COALESCE(REC.REC_VALOR,0) "));
    simNao(c, QStringLiteral("REC.REC_GEROUREMESSABANCO"), f.remessa);
    if (f.renegociados == SimNao::Sim)
        c.add(QStringLiteral(" AND REC.REC_DATARENEG BETWEEN ? AND ?"), {f.deRen, f.ateRen});
    else if (f.renegociados == SimNao::Nao)
        c.add(QStringLiteral(" AND (NOT ( REC.REC_DOC LIKE ? ))"), {renegociado});
    return saida;
}

QList<int> ordemReceber(const FiltrosReceber& f)
{
    using namespace condicaoreceber;
    const int data = kOrdensData[qBound(1, f.data, 5) - 1];
    const QList<int> cidade{TdmRela::ReceMunicipio, TdmRela::ReceBairro, TdmRela::ReceEndereco,
                            TdmRela::ReceNumeroEndereco, data, TdmRela::ReceDocumento};
    switch (f.modelo) {
    case 1:
    case 2:
        return f.ordem == 2 ? cidade : QList<int>{TdmRela::ReceCliente, data, TdmRela::ReceDocumento};
    case 3:
        return f.data == 1 ? QList<int>{TdmRela::ReceLancamento, TdmRela::ReceVencimento, TdmRela::ReceDocumento}
                           : QList<int>{data, TdmRela::ReceDocumento};
    case 4:
        return {TdmRela::ReceFormaPagamento, data, TdmRela::ReceDocumento};
    case 7:
        return {TdmRela::ReceBemTipo, TdmRela::ReceCliente, data, TdmRela::ReceDocumento};
    case 15:
        return QList<int>{TdmRela::ReceLocalidade} + (f.ordem == 2 ? cidade : QList<int>{TdmRela::ReceCliente, data, TdmRela::ReceDocumento});
    case 16:
        return {TdmRela::ReceCorretor, TdmRela::ReceCliente, TdmRela::ReceLancamento, TdmRela::ReceDocumento};
    case 17:
        return {TdmRela::ReceCliente, TdmRela::ReceVencimento};
    // The customer-grouped models without an order of their own group by name: rows come in
    // that order so that one customer is one group.
    case 5:
    case 8:
    case 9:
    case 10:
        return {TdmRela::ReceCliente, data, TdmRela::ReceDocumento};
    case 6:
        return {data, TdmRela::ReceDocumento};
    default:
        return {};
    }
}
