#include "fiscal/sped/spedcodigos.h"

#include "fiscal/sped/spedtipos.h"

#include <initializer_list>

namespace {

qint64 num(const FieldValue& v)
{
    const qint64* n = std::get_if<qint64>(&v);
    return n ? *n : 0;
}

FieldCode text(const QString& s) { return {FieldCode::Text, s}; }
FieldCode invalid() { return {FieldCode::Invalid, QString()}; }
FieldCode absent() { return {FieldCode::Absent, QString()}; }

// The member's code from the list; a position outside it has none.
FieldCode among(const FieldValue& v, std::initializer_list<const char*> codes)
{
    const qint64 n = num(v);
    if (n < 0 || n >= qint64(codes.size()))
        return invalid();
    return text(QString::fromLatin1(codes.begin()[n]));
}

FieldCode codVer(const Record&, const FieldValue& v, const SpedContext&)
{
    const QString c = CodigoVersaoLeiaute(int(num(v)));
    return c.isEmpty() ? invalid() : text(c);
}

FieldCode perfil(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"A", "B", "C", "D", ""});
}

FieldCode tipoItem(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "99"});
}

// A participant abroad carries the municipality code of a place abroad.
FieldCode codMunParticipante(const Record& r, const FieldValue& v, const SpedContext&)
{
    const QString pais = r.text(u"COD_PAIS").trimmed();
    if (pais != u"01058" && pais != u"1058")
        return text(QStringLiteral("9999999"));
    return text(QStringLiteral("%1").arg(num(v), 7, 10, QLatin1Char('0')));
}

FieldCode codSit(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"00", "01", "02", "03", "04", "05", "06", "07", "08"});
}

// tpOutros has a code only from July 2012 and tpSemPagamento only before it.
FieldCode indPgto(const Record&, const FieldValue& v, const SpedContext& ctx)
{
    if (ctx.dtIni >= QDate(2012, 7, 1))
        return num(v) == tpSemPagamento ? invalid() : among(v, {"0", "1", "2", "", ""});
    return num(v) == tpOutros ? invalid() : among(v, {"0", "1", "", "9", ""});
}

FieldCode indFrt(const Record&, const FieldValue& v, const SpedContext& ctx)
{
    if (ctx.dtIni < QDate(2012, 1, 1))
        return among(v, {"1", "2", "0", "1", "2", "9", ""});
    if (ctx.dtIni < QDate(2018, 1, 1))
        return among(v, {"0", "1", "2", "0", "1", "9", ""});
    return among(v, {"0", "1", "2", "3", "4", "9", ""});
}

FieldCode tipoOperacaoST(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2"});
}

FieldCode indProc(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "9", "9", "9"});
}

FieldCode indCarga(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "3", "4", "5", "9"});
}

FieldCode indTit(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"00", "01", "02", "03", "99"});
}

FieldCode indVeicOper(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "3", "9"});
}

FieldCode indApur(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", ""});
}

FieldCode codMotRes(const Record&, const FieldValue& v, const SpedContext&)
{
    const qint64 n = num(v);
    if (n == 0)
        return text(QString());
    const QString c = CodigoMotivoRessarcimento(int(n));
    return c.isEmpty() ? invalid() : text(c);
}

// The inventory's reason: from layout 104 on, only for periods ending from July 2012; in
// the older layouts profile D always writes 05.
FieldCode motInv(const Record&, const FieldValue& v, const SpedContext& ctx)
{
    if (ctx.codVer >= vlVersao104) {
        if (ctx.dtFin < QDate(2012, 7, 1))
            return absent();
        const qint64 n = num(v);
        if (n < 0 || n > miControleMercadoriaSujeitaST)
            return text(QStringLiteral("01"));
        return text(QStringLiteral("0%1").arg(n + 1));
    }
    if (ctx.perfil == pfPerfilD)
        return text(QStringLiteral("05"));
    return absent();
}

// Origin of a process: E112, E116, E250 and E316 leave "none" empty, E230 and E312 write 9.
FieldCode origemProcesso(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "3", "9", ""});
}

FieldCode origemProcessoN(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "3", "9", "9"});
}

FieldCode origemDocto(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "3", "9"});
}

FieldCode conhecEmbarque(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "12", "13", "14", "16", "17", "18",
                     "19", "20", "91", "92", "93", "99"});
}

FieldCode classeConsumo(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"01", "02", "03", "04", "05", "06", "07", "08"});
}

FieldCode dispositivo(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"00", "01", "02", "03", "04", "05"});
}

// 1500 always declares a connection: none counts as single-phase.
FieldCode tpLigacao(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"1", "1", "2", "3"});
}

FieldCode grupoTensao(const Record&, const FieldValue& v, const SpedContext&)
{
    const qint64 n = num(v);
    if (n < gtNenhum || n > gtB4b)
        return invalid();
    return text(CodigoGrupoTensao(int(n)));
}

FieldCode freteRedespacho(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "9", ""});
}

FieldCode tipoTarifa(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "9"});
}

FieldCode servicoPrestado(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "3", "4", "9"});
}

FieldCode indicadorDeducao(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "9"});
}

FieldCode indicadorProcesso(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2", "9"});
}

FieldCode indicadorObrigacao(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2"});
}

FieldCode movimentoBens(const Record&, const FieldValue& v, const SpedContext&)
{
    const QString c = CodigoMovimentoBens(int(num(v)));
    return c.isEmpty() ? invalid() : text(c);
}

// The purpose of an electronic bill exists only for model 66.
FieldCode finalidadeDocEletronico(const Record& r, const FieldValue& v, const SpedContext&)
{
    if (r.text(u"COD_MOD") != u"66")
        return text(QString());
    return among(v, {"", "1", "2", "3"});
}

// Who receives the service is declared only on exits.
FieldCode destinatarioAcessante(const Record& r, const FieldValue& v, const SpedContext&)
{
    if (r.integer(u"IND_OPER") != tpSaidaPrestacao)
        return text(QString());
    return among(v, {"1", "2", "9"});
}

// From layout 118 the invoice's purpose is one character: an undefined purpose writes 0.
FieldCode finalidadeFatura(const Record&, const FieldValue& v, const SpedContext& ctx)
{
    if (num(v) == ffcNaoDefinida)
        return text(ctx.codVer >= vlVersao118 ? QStringLiteral("0") : QString());
    return among(v, {"", "0", "3", "4"});
}

FieldCode tipoFaturamento(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1", "2"});
}

FieldCode formaPagto(const Record&, const FieldValue& v, const SpedContext&)
{
    return among(v, {"0", "1"});
}

struct Entry {
    const char16_t* name;
    CodeFn fn;
};

constexpr Entry kCodigos[] = {
    {u"CodVer", codVer},
    {u"Perfil", perfil},
    {u"TipoItem", tipoItem},
    {u"CodMunParticipante", codMunParticipante},
    {u"CodSit", codSit},
    {u"IndPgto", indPgto},
    {u"IndFrt", indFrt},
    {u"TipoOperacaoST", tipoOperacaoST},
    {u"IndProc", indProc},
    {u"IndCarga", indCarga},
    {u"IndTit", indTit},
    {u"IndVeicOper", indVeicOper},
    {u"IndApur", indApur},
    {u"CodMotRes", codMotRes},
    {u"MotInv", motInv},
    {u"OrigemProcesso", origemProcesso},
    {u"OrigemProcessoN", origemProcessoN},
    {u"OrigemDocto", origemDocto},
    {u"ConhecEmbarque", conhecEmbarque},
    {u"ClasseConsumo", classeConsumo},
    {u"Dispositivo", dispositivo},
    {u"TpLigacao", tpLigacao},
    {u"GrupoTensao", grupoTensao},
    {u"FreteRedespacho", freteRedespacho},
    {u"TipoTarifa", tipoTarifa},
    {u"ServicoPrestado", servicoPrestado},
    {u"IndicadorDeducao", indicadorDeducao},
    {u"IndicadorProcesso", indicadorProcesso},
    {u"IndicadorObrigacao", indicadorObrigacao},
    {u"MovimentoBens", movimentoBens},
    {u"FinalidadeDocEletronico", finalidadeDocEletronico},
    {u"DestinatarioAcessante", destinatarioAcessante},
    {u"FinalidadeFatura", finalidadeFatura},
    {u"TipoFaturamento", tipoFaturamento},
    {u"FormaPagto", formaPagto},
};

}  // namespace

CodeFn codigoSped(QStringView name)
{
    for (const Entry& e : kCodigos) {
        if (name == QStringView(e.name))
            return e.fn;
    }
    return nullptr;
}
