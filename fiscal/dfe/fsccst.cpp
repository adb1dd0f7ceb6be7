#include "fiscal/dfe/fsccst.h"

#include <array>

namespace {

using C = TfscCSTIcms;

// One row per value the ICMS converters know, in the order of their value lists.
struct LinhaICMS {
    C valor;
    const char* escrito;   // what the writer puts in the XML
    const char* lido;      // the one code that reads back as this value
    const char* idGrupo;   // nullptr: the value has no group identifier
    const char* descricao;
};

constexpr std::array<LinhaICMS, 25> kICMS{{
    {C::cstVazio, "", "", nullptr, "VAZIO"},
    {C::cst00, "00", "00", "02", "00 - TRIBUTAÇÃO NORMAL DO ICMS"},
    {C::cst10, "10", "10", "03", "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {C::cst20, "20", "20", "04", "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS"},
    {C::cst30, "30", "30", "05", "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {C::cst40, "40", "40", "06", "40 - ICMS ISENÇÃO"},
    {C::cst41, "41", "41", "06", "41 - ICMS NÃO TRIBUTADO"},
    {C::cst45, "45", "45", nullptr, "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO"},
    {C::cst50, "50", "50", "06", "50 - ICMS SUSPENSÃO"},
    {C::cst51, "51", "51", "07", "51 - ICMS DIFERIDO"},
    {C::cst60, "60", "60", "08", "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
    {C::cst70, "70", "70", "09", "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {C::cst80, "80", "80", "10", "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST"},
    {C::cst81, "81", "81", "11", "81 - ICMS DEVIDO À OUTRA UF"},
    {C::cst90, "90", "90", "12", "90 - ICMS OUTROS"},
    {C::cstICMSOutraUF, "90", "91", nullptr, "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE"},
    {C::cstICMSSN, "SN", "SN", nullptr, "90 - SIMPLES NACIONAL"},
    {C::cstPart10, "10", "10part", "10a", "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA"},
    {C::cstPart90, "90", "90part", "10a", "90 - OUTROS - PARTILHA"},
    {C::cstRep41, "41", "41rep", "10b", "41 - NÃO TRIBUTADO - REPASSE"},
    {C::cstRep60, "60", "60rep", "10b", "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE"},
    {C::cst02, "02", "02", "13", "02 - Tributação monofásica própria sobre combustíveis"},
    {C::cst15, "15", "15", "14", "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis"},
    {C::cst53, "53", "53", "15", "53 - Tributação monofásica sobre combustíveis com recolhimento diferido"},
    {C::cst61, "61", "61", "16", "61 - Tributação monofásica sobre combustíveis cobrada anteriormente"},
}};

// The converter tables are projections of the one ICMS table above.
template <std::size_t Coluna>
constexpr std::array<CodigoEnumerado<C>, kICMS.size()> projecao()
{
    std::array<CodigoEnumerado<C>, kICMS.size()> t{};
    for (std::size_t i = 0; i < kICMS.size(); ++i) {
        const LinhaICMS& l = kICMS[i];
        t[i] = {Coluna == 0 ? l.escrito : Coluna == 1 ? l.lido : l.descricao, l.valor};
    }
    return t;
}
constexpr auto kICMSEscrito = projecao<0>();
constexpr auto kICMSLido = projecao<1>();
constexpr auto kICMSDescricao = projecao<2>();

using S = TfscCSOSNIcms;
struct LinhaCSOSN {
    S valor;
    const char* codigo;
    const char* grupo;
    const char* idGrupo;
};
constexpr std::array<LinhaCSOSN, 11> kCSOSN{{
    {S::csosnVazio, "", "", ""},
    {S::csosn101, "101", "101", "10c"}, {S::csosn102, "102", "102", "10d"},
    {S::csosn103, "103", "102", "10d"}, {S::csosn201, "201", "201", "10e"},
    {S::csosn202, "202", "202", "10f"}, {S::csosn203, "203", "202", "10f"},
    {S::csosn300, "300", "102", "10d"}, {S::csosn400, "400", "102", "10d"},
    {S::csosn500, "500", "500", "10g"}, {S::csosn900, "900", "900", "10h"},
}};
constexpr auto kCSOSNCodigos = [] {
    std::array<CodigoEnumerado<S>, kCSOSN.size()> t{};
    for (std::size_t i = 0; i < kCSOSN.size(); ++i)
        t[i] = {kCSOSN[i].codigo, kCSOSN[i].valor};
    return t;
}();

// PIS and COFINS share their codes, in value order.
constexpr std::array<const char*, 33> kCodigosPisCofins{
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55",
    "56", "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99",
};
template <typename E>
constexpr std::array<CodigoEnumerado<E>, 33> tabelaPisCofins()
{
    std::array<CodigoEnumerado<E>, 33> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = {kCodigosPisCofins[i], E(i)};
    return t;
}
constexpr auto kPis = tabelaPisCofins<TfscCstPis>();
constexpr auto kCofins = tabelaPisCofins<TfscCstCofins>();

using O = TfscOrigemMercadoria;
constexpr std::array<CodigoEnumerado<O>, 11> kOrig{{
    {"0", O::oeNacional}, {"1", O::oeEstrangeiraImportacaoDireta},
    {"2", O::oeEstrangeiraAdquiridaBrasil}, {"3", O::oeNacionalConteudoImportacaoSuperior40},
    {"4", O::oeNacionalProcessosBasicos}, {"5", O::oeNacionalConteudoImportacaoInferiorIgual40},
    {"6", O::oeEstrangeiraImportacaoDiretaSemSimilar}, {"7", O::oeEstrangeiraAdquiridaBrasilSemSimilar},
    {"8", O::oeNacionalConteudoImportacaoSuperior70}, {"9", O::oeReservadoParaUsoFuturo},
    {"", O::oeVazio},
}};

const LinhaCSOSN* linhaCSOSN(S valor)
{
    const int i = int(valor);
    return i >= 1 && i <= 10 ? &kCSOSN[i] : nullptr;
}

} // namespace

QString CSTICMSParaTexto(TfscCSTIcms valor)
{
    return EnumeradoParaTexto<C>(valor, std::span<const CodigoEnumerado<C>>(kICMSEscrito));
}

TfscCSTIcms TextoParaCSTICMS(bool& ok, const QString& texto)
{
    return TextoParaEnumerado<C>(ok, texto, std::span<const CodigoEnumerado<C>>(kICMSLido));
}

QString CSTICMSParaIdGrupo(TfscCSTIcms valor)
{
    for (const LinhaICMS& l : kICMS) {
        if (l.valor == valor && l.idGrupo)
            return QString::fromLatin1(l.idGrupo);
    }
    return {};
}

QString CSTICMSParaDescricao(TfscCSTIcms valor)
{
    return EnumeradoParaTexto<C>(valor, std::span<const CodigoEnumerado<C>>(kICMSDescricao));
}

DFE_DEFINE_CONVERSORES(TfscCSOSNIcms, CSOSNIcmsParaTexto, TextoParaCSOSNIcms, kCSOSNCodigos)
DFE_DEFINE_CONVERSORES(TfscCstPis, CSTPISParaTexto, TextoParaCSTPIS, kPis)
DFE_DEFINE_CONVERSORES(TfscCstCofins, CSTCOFINSParaTexto, TextoParaCSTCOFINS, kCofins)
DFE_DEFINE_CONVERSORES(TfscOrigemMercadoria, OrigParaTexto, TextoParaOrig, kOrig)

QString CSOSNParaGrupoICMSSN(TfscCSOSNIcms valor)
{
    const LinhaCSOSN* l = linhaCSOSN(valor);
    return l ? QString::fromLatin1(l->grupo) : QString();
}

QString CSOSNParaIdGrupo(TfscCSOSNIcms valor)
{
    const LinhaCSOSN* l = linhaCSOSN(valor);
    return l ? QString::fromLatin1(l->idGrupo) : QString();
}
