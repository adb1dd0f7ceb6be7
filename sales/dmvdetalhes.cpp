// The rows that hang on a DAV besides its items' prices: the items' attributes (seller, batch,
// serial, operation), the assembly rows' value, the account entries' cheques, the load orders'
// DAVs, and the storage locations the printouts read. The plain code checks are declared with
// the trees (RegistrosVendas).
#include "sales/dmv.h"

#include "core/rounding.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/dataset/sqlprovider.h"
#include "data/modules/dma.h"
#include "sales/registrosvendas.h"

using namespace Qt::StringLiterals;

namespace {

Currency moeda(const QVariant& x) { return x.isNull() ? Currency() : x.value<Currency>(); }

const QList<QPair<QString, QString>>& operacoes()
{
    static const QList<QPair<QString, QString>> t{{u"V"_s, u"VENDA"_s}, {u"T"_s, u"TROCA"_s}, {u"D"_s, u"DEVOL"_s},
                                                  {u"S"_s, u"SERV"_s},  {u"P"_s, u"PERMUTA"_s}};
    return t;
}

// The sum of one money column over a detail's rows, wherever its cursor is.
Currency soma(Dataset& ds, const QString& campo)
{
    Currency total;
    if (!ds.active())
        return total;
    const int i = ds.fieldByName(campo).index();
    for (const auto& row : ds.store().rows)
        total += moeda(ds.rowValue(*row, i));
    return total;
}

}  // namespace

QString Tdmv::TextoOperacao(const QString& codigo)
{
    for (const auto& [c, texto] : operacoes()) {
        if (c == codigo)
            return texto;
    }
    return {};
}

// --- item attributes ---------------------------------------------------------------------------------

void Tdmv::ligaAtributos(Dataset& itve)
{
    itve.fieldByName(u"IVD_OPERACAO"_s).setOnGetText([](const Field&, const QVariant& x) {
        return TextoOperacao(x.toString());
    });
    itve.fieldByName(u"IVD_OPERACAO"_s).setOnValidate([this](Field&, const QVariant& x) { validaOperacao(x); });
    itve.fieldByName(u"FUN_CODIGO"_s).setOnValidate([this](Field&, const QVariant& x) { validaVendedorItem(x); });
    itve.fieldByName(u"LOT_NUMERO"_s).setOnValidate([this](Field&, const QVariant& x) {
        if (x.isNull() || x.toString().trimmed().isEmpty())
            return;
        if (!umaLinha(u"SELECT LOT_NUMERO FROM LOTESPRO WHERE PRO_CODIGO = :PRO AND LOT_NUMERO = :LOTE"_s,
                      {{u"PRO"_s, item(u"PRO_CODIGO"_s)}, {u"LOTE"_s, x}}))
            throw ValidationError(u"LOTE não cadastrado"_s);
    });
    itve.fieldByName(u"IVD_INFADICIONAIS"_s).setOnValidate([this](Field&, const QVariant& x) {
        validaInfAdicionais(x.toString());
    });
}

void Tdmv::validaVendedorItem(const QVariant& x)
{
    if (x.isNull())
        return;
    Dataset& func = lista(u"cdsFunc"_s);
    const QVariantList chave{x.toInt()};
    if (!func.locate(u"FUN_CODIGO"_s, chave))
        throw ValidationError(u"VENDEDOR não cadastrado"_s);
    const QVariant lojaVendedor = func.lookup(u"FUN_CODIGO"_s, chave, u"LOJ_CODIGO"_s);
    const bool livre = m_dma->sessao().user.value(u"USU_LIVRE"_s).toString() == QLatin1String("S");
    if (x.toInt() != v(u"FUN_CODIGO"_s).toInt() && lojaVendedor.toInt() != v(u"LOJ_CODIGO"_s).toInt() && !livre)
        throw ValidationError(u"VENDEDOR não está cadastrado na loja: "_s + lojaVendedor.toString());
}

void Tdmv::validaOperacao(const QVariant& x)
{
    const QString op = x.toString();
    if (op != QLatin1String("T") && op != QLatin1String("P"))
        return;
    Dataset& p = lista(u"cdsCplo"_s);
    const int loja = v(u"LOJ_CODIGO"_s).toInt();
    if (p.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, 61}))
        setim(perfil(61) == QLatin1String("1") ? u"IVD_DESCONTO"_s : u"IVD_PERCDESCONTO"_s, Currency());
    // A barter item has no price.
    if (op == QLatin1String("P") && p.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, 193}) && perfil(193) == QLatin1String("S")) {
        setim(u"IVD_PRECO"_s, Currency());
        setim(u"IVD_DESCONTO"_s, Currency());
    }
}

void Tdmv::validaInfAdicionais(const QString& texto)
{
    const QVariant produto = item(u"PRO_CODIGO"_s);
    const int classe = item(u"CLT_CODIGO"_s).toInt();
    if (classe == 1 || classe == 2) {
        // Antimicrobials and controlled medicines: the text is their batch, even when empty.
        if (!umaLinha(u"SELECT PRO_CODIGO, LOT_NUMERO FROM LOTESPRO WHERE PRO_CODIGO = :PRO AND LOT_NUMERO = :LOTE"_s,
                      {{u"PRO"_s, produto}, {u"LOTE"_s, texto}}))
            throw ValidationError(u"LOTE não cadastrado"_s);
        return;
    }
    const QString ns = item(u"PRO_NS"_s).toString();
    const bool chassi = ns == QLatin1String("C");
    if ((ns != QLatin1String("S") && !chassi) || texto.isEmpty() || texto.startsWith(QLatin1Char('=')))
        return;
    const QString nome = chassi ? u"CHASSI"_s : u"SERIAL"_s;
    const auto serial = umaLinha(u"SELECT SER_NUMERO, PRO_CODIGO, SER_SITUACAO, LOJ_CODIGO FROM SERIAIS "
                                 u"WHERE SER_NUMERO = :SERIE AND PRO_CODIGO = :PRO"_s,
                                 {{u"SERIE"_s, texto.left(35)}, {u"PRO"_s, produto}});
    if (!serial)
        throw ValidationError(nome + u" não cadastrado"_s);
    const bool vendido = serial->value(u"SER_SITUACAO"_s).toString() == QLatin1String("V");
    if (!vendido && serial->value(u"LOJ_CODIGO"_s).toInt() != v(u"LOJ_CODIGO"_s).toInt())
        throw ValidationError(nome + u" não pertence a loja: "_s + v(u"LOJ_CODIGO"_s).toString());
    if (vendido && item(u"IVD_OPERACAO"_s).toString() == QLatin1String("V"))
        throw ValidationError(chassi ? u"CHASSI já vendido"_s : u"SERIAL já vendido."_s);
}

Dataset& Tdmv::CarregarRuaEnderecoProduto(int iVen_Numero)
{
    if (!m_qrInfoRuaEnd) {
        m_qrInfoRuaEnd = std::make_unique<Dataset>(u"qrInfoRuaEnd"_s);
        m_dspRuaEnd = std::make_unique<SqlProvider>(
            conexao(), u"qrInfoRuaEnd"_s,
            u"SELECT DISTINCT E.PRO_CODIGO, E.PRO_RUA, E.PRO_ENDERECO FROM ESTOQUE E INNER JOIN ITENSVEN I "
            u"ON I.PRO_CODIGO = E.PRO_CODIGO AND I.LOJ_CODIGO = E.LOJ_CODIGO WHERE I.VEN_NUMERO = :VEN_NUMERO"_s);
        m_qrInfoRuaEnd->setProvider(m_dspRuaEnd.get());
    }
    m_qrInfoRuaEnd->close();
    m_qrInfoRuaEnd->setParam(u"VEN_NUMERO"_s, iVen_Numero);
    m_qrInfoRuaEnd->open();
    return *m_qrInfoRuaEnd;
}

// --- assembly rows -----------------------------------------------------------------------------------

void Tdmv::ligaMontagens(Dataset& mont)
{
    auto repetido = duplicateInDetail(mont, u"PRODUTO já existente na Montagem"_s);
    mont.fieldByName(u"PRO_CODIGO"_s).setOnValidate([this, repetido](Field& f, const QVariant& x) {
        if (x.isNull() || x.toString().isEmpty())
            return;
        validaProdutoMontagem(f, x, repetido);
    });
}

void Tdmv::validaProdutoMontagem(Field& f, const QVariant& x, const Field::Validate& repetido)
{
    if (item(u"IVD_OPERACAO"_s).toString() != QLatin1String("V"))
        throw ValidationError(u"Operação deve ser de venda"_s);
    repetido(f, x);
    const auto produto =
        umaLinha(u"SELECT PRO_DESCRICAO, PRO_MONTAGEM FROM PRODUTOS WHERE PRO_CODIGO = :PRO"_s, {{u"PRO"_s, x}});
    if (!produto)
        throw ValidationError(u"PRODUTO não cadastrado"_s);
    Dataset& mont = f.dataset();
    mont.fieldByName(u"PRO_DESCRICAO"_s).setValue(produto->value(u"PRO_DESCRICAO"_s));
    if (produto->value(u"PRO_MONTAGEM"_s).toString() == QLatin1String("N"))
        throw ValidationError(u"PRODUTO não é de montagem"_s);
    Dataset& itve = cdsItve();
    if (!itve.locate(u"PRO_CODIGO"_s, {x.toString()}))
        throw ValidationError(u"PRODUTO não localizado no DAV"_s);
    if (item(u"IVD_MONTAGEM"_s).toString() != QLatin1String("S"))
        throw ValidationError(u"PRODUTO não está marcado para montagem"_s);
    mont.fieldByName(u"MON_VALORVENDA"_s).setValue(QVariant::fromValue(ValorMontagem()));
}

// The unit value of the current item net of its own discount, or of the DAV's.
Currency Tdmv::ValorMontagem() const
{
    Currency valor = ci(u"IVD_PRECO"_s);
    if (ci(u"IVD_DESCONTO"_s) > Currency() && ci(u"IVD_QTDE"_s) != Currency())
        valor = ci(u"IVD_LIQUIDO"_s) / ci(u"IVD_QTDE"_s);
    else if (c(u"VEN_TOTALDESC"_s) > Currency())
        valor = valor - valor * c(u"VEN_PERCDESC"_s) / Currency(100);
    return ArredondaValor(2, valor);
}

// --- account entries and consignments ------------------------------------------------------------------

void Tdmv::ligaContaCorrente(Dataset& cccl)
{
    cccl.fieldByName(u"CCC_CHEQUE"_s).setOnValidate([](Field& f, const QVariant& x) {
        f.dataset().fieldByName(u"CCC_SITUACAO"_s).setValue(x.toString().isEmpty() ? QVariant() : QVariant(u"A"_s));
    });
}

Currency Tdmv::CCL_VALORTOTAL() { return soma(cdsCccl(), u"CCC_VALOR"_s); }
int Tdmv::VCO_QTDREG() { return cdsCons().active() ? int(cdsCons().store().rows.size()) : 0; }
Currency Tdmv::VCO_TOTALGER() { return soma(cdsCons(), u"VCO_TOTAL"_s); }

Currency Tdmv::SaldoContaCorrente(int cliente)
{
    const auto r = umaLinha(u"SELECT SUM(IIF(CCC_TIPO = 'C', CCC_VALOR, 0)) - SUM(IIF(CCC_TIPO = 'D', CCC_VALOR, 0)) "
                            u"AS SALDOATUAL FROM CCC WHERE CLI_CODIGO = :CLI"_s,
                            {{u"CLI"_s, cliente}});
    return r ? moeda(r->value(u"SALDOATUAL"_s)) : Currency();
}

// --- production load orders ----------------------------------------------------------------------------

Dataset& Tdmv::cdsCgop() { return registros().cds(u"Cgop"_s); }
Dataset& Tdmv::cdsIcop() { return registros().registro(u"Cgop"_s).detail(u"Icop"_s); }

void Tdmv::ligaCarga(Register& reg)
{
    Dataset* icop = &reg.detail(u"Icop"_s);
    aoAbrir(reg, [this, icop](Dataset&) {
        auto repetido = duplicateInDetail(*icop, u"DAV já existente nesta Carga"_s);
        icop->fieldByName(u"VEN_NUMERO"_s).setOnValidate([this, repetido](Field& f, const QVariant& x) {
            if (x.isNull())
                return;
            validaDavDaCarga(f, x, repetido);
        });
    });
}

void Tdmv::validaDavDaCarga(Field& f, const QVariant& x, const Field::Validate& repetido)
{
    repetido(f, x);
    if (const auto carga = umaLinha(u"SELECT FIRST 1 COP_NUMERO FROM CARGAORDEMPRODUCAOITENS WHERE VEN_NUMERO = :VEN "
                                    u"ORDER BY COP_NUMERO"_s,
                                    {{u"VEN"_s, x}}))
        throw ValidationError(u"DAV já está na carga de ordem de produção: "_s + carga->value(u"COP_NUMERO"_s).toString());
    const auto dav = umaLinha(u"SELECT V.VEN_DATABAIXA, C.CLI_NOME, C.CLI_FANTASIA, V.VEN_QUANT, V.VEN_TOTALLIQUIDO, "
                              u"V.SIT_CODIGO FROM VENDAS V INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO "
                              u"WHERE V.VEN_NUMERO = :VEN"_s,
                              {{u"VEN"_s, x}});
    if (!dav)
        throw ValidationError(u"DAV não cadastrado"_s);
    if (dav->value(u"SIT_CODIGO"_s).toInt() == 3)
        throw ValidationError(u"DAV Está cancelada"_s);
    Dataset& icop = f.dataset();
    for (const char* campo : {"CLI_NOME", "CLI_FANTASIA", "VEN_QUANT", "VEN_TOTALLIQUIDO"})
        icop.fieldByName(QLatin1String(campo)).setValue(dav->value(QLatin1String(campo)));
}

// --- fiscal exit payment lines -------------------------------------------------------------------------

// Plan 99 (cash) goes with forms up to 1; any other plan needs a form above 2.
bool Tdmv::PlanoCompativel(int plano, int forma) { return plano == 99 ? forma <= 1 : forma > 2; }

void Tdmv::ligaSaida(Register& reg)
{
    ligaFisco(reg);
    Dataset* fisa = &reg.detail(u"Fisa"_s);
    aoAbrir(reg, [this, fisa](Dataset&) {
        fisa->fieldByName(u"PLP_CODIGO"_s).setOnValidate([this](Field& f, const QVariant& x) {
            if (x.isNull())
                return;
            Dataset& planos = lista(u"cdsPlan"_s);
            const QVariantList chave{x.toInt()};
            if (!planos.locate(u"PLP_CODIGO"_s, chave))
                throw ValidationError(u"PLANO DE PAGAMENTO não cadastrado"_s);
            Dataset& linha = f.dataset();
            if (!PlanoCompativel(x.toInt(), linha.fieldByName(u"FPG_CODIGO"_s).asInteger()))
                throw ValidationError(u"Plano de Pagamento incompatível com a Forma de Pagamento"_s);
            if (planos.findField(u"PLP_DESCRICAO"_s))
                linha.fieldByName(u"PLP_DESCRICAO"_s).setValue(planos.lookup(u"PLP_CODIGO"_s, chave, u"PLP_DESCRICAO"_s));
        });
    });
}

Dataset& Tdmv::cdsSaia() { return registros().cds(u"Saia"_s); }
Dataset& Tdmv::cdsFisa() { return registros().registro(u"Saia"_s).detail(u"Fisa"_s); }
Dataset& Tdmv::cdsItsa() { return registros().registro(u"Saia"_s).detail(u"Itsa"_s); }
Dataset& Tdmv::cdsTefs() { return registros().registro(u"Saia"_s).detail(u"Tefs"_s); }
int Tdmv::ISA_QTDREG() { return cdsItsa().active() ? int(cdsItsa().store().rows.size()) : 0; }
int Tdmv::FIN_QTDREG() { return cdsFisa().active() ? int(cdsFisa().store().rows.size()) : 0; }
Dataset& Tdmv::cdsRedr() { return registros().cds(u"Redr"_s); }
