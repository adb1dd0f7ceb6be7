// The small operation families of the second library: site service orders, insurance lines, the
// hour bank and time-clock book, and the kitchen, turnstile and PIX flags of sales documents.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

#include <QTime>

namespace {
using P = TGerarProcedimentosBD;

// Crew assignments take one date, whatever order they belong to.
OperationDef datasEquipe(int code, const char* coluna)
{
    return {.code = code,
            .sql = QStringLiteral("update ordensservicos_voitensequipes set %1 = :DATA where oiq_numero in ({ITENS})")
                       .arg(QLatin1String(coluna)),
            .bindings = {{QStringLiteral("DATA"), &P::Data1},
                         OperationBinding::requiredListOf(QStringLiteral("ITENS"), &P::LoteDocs)}};
}

const char* const kSeguroCampos =
    "usu_codigo, pro_codigo, psg_codigo, seg_qtde, seg_vrunit, seg_vrtotal, seg_datalanc, "
    "seg_inic_gar_fab, seg_fim_gar_fab, seg_inic_gar_seg, seg_fim_gar_seg, seg_tempogar_fab, seg_vrproduto";
const char* const kSeguroValores =
    ":USUARIO, :PRODUTO, :PRODUTOSEGURO, 1, :PRECO, :VALOR, current_date, "
    "current_date, :DATA1, :DATA2, :DATA3, :QTD, :PRECO2";

QList<OperationBinding> seguroBindings()
{
    return {{QStringLiteral("NUMERO"), &P::IdNumero},      {QStringLiteral("NUMERO2"), &P::IdNumero2},
            {QStringLiteral("USUARIO"), &P::IdUsuario},    {QStringLiteral("PRODUTO"), &P::IdProduto},
            {QStringLiteral("PRODUTOSEGURO"), &P::IdDepartamento}, {QStringLiteral("PRECO"), &P::Preco},
            {QStringLiteral("VALOR"), &P::Valor},          {QStringLiteral("DATA1"), &P::Data1},
            {QStringLiteral("DATA2"), &P::Data2},          {QStringLiteral("DATA3"), &P::Data3},
            {QStringLiteral("QTD"), &P::Qtd},              {QStringLiteral("PRECO2"), &P::Preco2}};
}

struct Folga {
    QTime inicio;
    QTime fim;
    const char* historico;
    int horas;
};

// A day off of kind 1 to 4 becomes a debit of the employee's hour bank.
BuiltStatement bancoDeHoras(const P& p, const OperationEnvironment&)
{
    static const Folga folgas[] = {{QTime(8, 0), QTime(17, 0), "FOLGA", 9},
                                   {QTime(8, 0), QTime(16, 0), "FOLGA", 8},
                                   {QTime(8, 0), QTime(12, 0), "FOLGA MANHÃ", 4},
                                   {QTime(14, 0), QTime(18, 0), "FOLGA TARDE", 4}};
    if (p.IdTipo < 1 || p.IdTipo > 4)
        throw OperationRefused(QStringLiteral("Tipo de folga inválido: %1").arg(p.IdTipo));
    const Folga& f = folgas[p.IdTipo - 1];
    BuiltStatement s(QStringLiteral(
        "execute block (p_data date = :DATA, p_funcionario integer = :NUMERO, p_conta integer = :NUMERO2, "
        "p_usuario integer = :USUARIO, p_ini time = :HORAINI, p_fim time = :HORAFIN, "
        "p_historico varchar(60) = :HISTORICO, p_horas numeric(15,2) = :HORAS) as begin "
        "insert into bancoshoras (bch_numero, bch_data, bch_hora, bch_horaini, bch_horafin, fun_codigo, bch_tipo, "
        "bch_historico, usu_codigo, bch_valor) values (gen_id(gen_numerobch, 1), :p_data, current_time, :p_ini, "
        ":p_fim, :p_funcionario, 'D', :p_historico, :p_usuario, :p_horas); "
        "update ccf set ccf_geroubancohora = 'S' where ccf_numero = :p_conta; end"));
    s.values = {{QStringLiteral("HORAINI"), f.inicio},
                {QStringLiteral("HORAFIN"), f.fim},
                {QStringLiteral("HISTORICO"), QString::fromUtf8(f.historico)},
                {QStringLiteral("HORAS"), Currency::fromUnits(f.horas)}};
    return s;
}

// Every employee who clocked in the period gets the day, unless he already has it.
const char* const kDiaPonto = R"(
execute block (p_de date = :DATA1, p_ate date = :DATA2, p_dia date = :DATA3, p_usuario integer = :USUARIO,
               p_justificativa integer = :MOTIVO, p_historico varchar(200) = :HISTORICO, p_justifica char(1) = :JUSTIFICA)
as
declare variable funcionario integer;
begin
    for select distinct fun_codigo from ponto where pon_data between :p_de and :p_ate into :funcionario
    do
        if (not exists (select 1 from ponto where fun_codigo = :funcionario and pon_data = :p_dia)) then
            insert into ponto (fun_codigo, pon_data, usu_codigo, jus_codigo, pon_historico)
            values (:funcionario, :p_dia, :p_usuario, iif(:p_justifica = 'S', :p_justificativa, null),
                    iif(:p_justifica = 'S', :p_historico, null));
end)";

BuiltStatement diaPonto(bool justificado)
{
    BuiltStatement s(QString::fromUtf8(kDiaPonto));
    s.values = {{QStringLiteral("JUSTIFICA"), justificado ? QStringLiteral("S") : QStringLiteral("N")}};
    return s;
}

// The slot only chooses among five fixed columns.
BuiltStatement pagamentoPix(const P& p, const OperationEnvironment&)
{
    if (p.IdNumero2 < 1 || p.IdNumero2 > 5)
        throw OperationRefused(QStringLiteral("Posição de pagamento inválida: \"%1\"").arg(p.IdNumero2));
    return QStringLiteral("update vendas set ven_pagoupix = 'S', ven_cartao%1 = :PIX, ven_nsu%1 = :PIX "
                          "where ven_numero = :NUMERO")
        .arg(p.IdNumero2);
}

}  // namespace

void addSmallOperationFamiliesII(OperationCatalogue& c)
{
    // Site service orders.
    c.add({.code = 10,
           .sql = QStringLiteral("update ordensservicos_voitens set sos_codigo = 4 where ods_numero = :NUMERO"),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}}});
    c.add({.code = 11,
           .sql = QStringLiteral("update ordensservicos_voitens set sos_codigo = 1 where ods_numero = :NUMERO"),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}}});
    c.add(datasEquipe(13, "oiq_dtfinal"));
    c.add(datasEquipe(26, "oiq_dtfinalfinanceiro"));
    c.add(datasEquipe(27, "oiq_dtinicio"));

    // Insurance of a sales item and of a simulated one; one generator numbers both.
    c.add({.code = 14,
           .sql = QStringLiteral("insert into seguros (seg_numero, ven_numero, ivd_numero, %1) "
                                 "values (gen_id(gen_numeroseg, 1), :NUMERO, :NUMERO2, %2)")
                      .arg(QLatin1String(kSeguroCampos), QLatin1String(kSeguroValores)),
           .bindings = seguroBindings(),
           .silent = true});
    QList<OperationBinding> simulacao = seguroBindings();
    simulacao << OperationBinding{QStringLiteral("PRECO3"), &P::Preco3} << OperationBinding{QStringLiteral("PRECO4"), &P::Preco4};
    c.add({.code = 15,
           .sql = QStringLiteral("insert into simuladorseguros (seg_numero, sim_numero, ism_numero, %1, seg_vriof, "
                                 "seg_vrpremioliquido) values (gen_id(gen_numeroseg, 1), :NUMERO, :NUMERO2, %2, :PRECO3, :PRECO4)")
                      .arg(QLatin1String(kSeguroCampos), QLatin1String(kSeguroValores)),
           .bindings = simulacao,
           .silent = true});

    // Hour bank and time-clock book.
    c.add({.code = 17,
           .bindings = {{QStringLiteral("DATA"), &P::Data1}, {QStringLiteral("NUMERO"), &P::IdNumero},
                        {QStringLiteral("NUMERO2"), &P::IdNumero2}, {QStringLiteral("USUARIO"), &P::IdUsuario}},
           .build = bancoDeHoras});
    const QList<OperationBinding> ponto = {{QStringLiteral("DATA1"), &P::Data1}, {QStringLiteral("DATA2"), &P::Data2},
                                           {QStringLiteral("DATA3"), &P::Data3}, {QStringLiteral("USUARIO"), &P::IdUsuario},
                                           {QStringLiteral("MOTIVO"), &P::IdMotivo}, {QStringLiteral("HISTORICO"), &P::Historico}};
    c.add({.code = 46, .bindings = ponto, .build = [](const P&, const OperationEnvironment&) { return diaPonto(false); }});
    c.add({.code = 47, .bindings = ponto, .build = [](const P&, const OperationEnvironment&) { return diaPonto(true); }});

    // Sales-document flags.
    c.add({.code = 52,
           .sql = QStringLiteral("execute block (p_item integer = :NUMERO, p_venda integer = :NUMERO2) as begin "
                                 "update itensven set ivd_impresso = 'S' where ven_numero = :p_venda and ivd_numero = :p_item; "
                                 "update vendas set ven_impcozinha = 'N' where ven_numero = :p_venda; end"),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("NUMERO2"), &P::IdNumero2}},
           .silent = true});
    c.add({.code = 65,
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("PIX"), &P::IdProduto}},
           .silent = true,
           .build = pagamentoPix});
    c.add({.code = 70,
           .sql = QStringLiteral("update vendas set ven_criouxmlcatraca = 'S' where ven_numero = :NUMERO"),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}},
           .silent = true});
}

namespace {

// One tax of a note: cleared on the note and all its items, or one item's values written and added
// to the note's totals. The item is named by IdNumero2 so each call changes only its own item.
struct ImpostoNota {
    int limpa;
    int soma;  // 0: no adding operation
    QList<QPair<const char*, const char*>> colunas;  // item column, note column (null: only the item)
};

const ImpostoNota kImpostosNota[] = {
    {18, 19, {{"inf_percfcp", nullptr}, {"inf_vrbcfcp", "ntf_vrbcfcp"}, {"inf_vrfcp", "ntf_vrfcp"}}},
    {20, 21, {{"inf_vricmsuf_dest", "ntf_vricmsuf_dest"}, {"inf_vricmsuf_rem", "ntf_vricmsuf_rem"}}},
    {68, 0, {{"inf_percicms", nullptr}, {"inf_vricms", "ntf_vricms"}, {"inf_vrbc", "ntf_vrbasecalc"}}},
};

// The values of the adding operations, in the order of the columns.
const OperationBinding::Property kValoresItem[] = {&P::Preco, &P::Preco2, &P::Preco3};

QString limpaImposto(const ImpostoNota& t)
{
    QStringList itens, nota;
    for (const auto& [item, total] : t.colunas) {
        itens << QStringLiteral("%1 = 0").arg(QLatin1String(item));
        if (total)
            nota << QStringLiteral("%1 = 0").arg(QLatin1String(total));
    }
    return QStringLiteral("execute block (p_nota integer = :NUMERO) as begin "
                          "update itensntf set %1 where ntf_numero = :p_nota; "
                          "update notasfiscais set %2 where ntf_numero = :p_nota; end")
        .arg(itens.join(QStringLiteral(", ")), nota.join(QStringLiteral(", ")));
}

QString somaImposto(const ImpostoNota& t)
{
    QStringList decl, itens, nota;
    for (int i = 0; i < t.colunas.size(); ++i) {
        const auto& [item, total] = t.colunas[i];
        decl << QStringLiteral(", p_v%1 numeric(15,2) = :VALOR%1").arg(i);
        itens << QStringLiteral("%1 = :p_v%2").arg(QLatin1String(item)).arg(i);
        if (total)
            nota << QStringLiteral("%1 = coalesce(%1, 0) + :p_v%2").arg(QLatin1String(total)).arg(i);
    }
    return QStringLiteral("execute block (p_nota integer = :NUMERO, p_item integer = :ITEM%1) as begin "
                          "update itensntf set %2 where ntf_numero = :p_nota and inf_numero = :p_item; "
                          "update notasfiscais set %3 where ntf_numero = :p_nota; end")
        .arg(decl.join(QString()), itens.join(QStringLiteral(", ")), nota.join(QStringLiteral(", ")));
}

}  // namespace

void addNoteTaxOperations(OperationCatalogue& c)
{
    for (const ImpostoNota& t : kImpostosNota) {
        c.add({.code = t.limpa,
               .sql = limpaImposto(t),
               .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}},
               .silent = t.soma != 0});
        if (!t.soma)
            continue;
        QList<OperationBinding> bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("ITEM"), &P::IdNumero2}};
        for (int i = 0; i < t.colunas.size(); ++i)
            bindings << OperationBinding{QStringLiteral("VALOR%1").arg(i), kValoresItem[i]};
        const QString sql = somaImposto(t);
        c.add({.code = t.soma,
               .bindings = bindings,
               .silent = true,
               .build = [sql](const P& p, const OperationEnvironment&) -> BuiltStatement {
                   if (p.IdNumero2 <= 0)
                       throw OperationRefused(QStringLiteral("Item da nota não informado."));
                   return sql;
               }});
    }
}
