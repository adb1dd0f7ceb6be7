// The rules of a title being edited (cdsRece), of the titles a screen browses (cdsRece02) or works
// on (cdsRene), and of the renegotiation terms (cdsNego); with the helpers every rule unit shares.
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/modules/dma.h"
#include "data/modules/registrosdeclarados.h"
#include "finance/dmr.h"
#include "finance/jurosatraso.h"
#include "finance/regrasreceber.h"

using namespace Qt::StringLiterals;

namespace regras {

void confere(Tdmr& dm, Dataset& ds, const char* campo, CodeCheck check)
{
    depois(ds, campo, validador(dm, std::move(check)));
}

Field::Validate validador(Tdmr& dm, CodeCheck check)
{
    return codeValidator(std::move(check), &dm.conexao(), listasDoLogin());
}

void depois(Dataset& ds, const char* campo, Field::Validate regra)
{
    Field* f = ds.findField(QString::fromLatin1(campo));
    if (!f)
        return;  // a replaced statement may not bring every column
    f->setOnValidate(std::move(regra));
}

CodeCheck lista(const char* lista, const char* chave, const char* mensagem, QList<QPair<QString, QString>> copias)
{
    return CodeCheck::inList(QString::fromLatin1(lista), QString::fromLatin1(chave), QString::fromUtf8(mensagem),
                             std::move(copias));
}

CodeCheck consulta(const char* sql, const char* mensagem, QList<QPair<QString, QString>> copias)
{
    return CodeCheck::byQuery(QString::fromUtf8(sql), QString::fromUtf8(mensagem), std::move(copias));
}

QVariant parametroLoja(int loja, int parametro, const char* coluna)
{
    if (!Tdma::exists())
        return QVariant();
    Dataset& cplo = dma().cache(u"cdsCplo"_s);
    if (!cplo.active())
        return QVariant();
    const QString chaves = u"LOJ_CODIGO;PFL_CODIGO"_s;
    if (cplo.lookup(chaves, {loja, parametro}, u"PFL_CODIGO"_s).isNull())
        return QVariant();
    const QVariant v = cplo.lookup(chaves, {loja, parametro}, QString::fromLatin1(coluna));
    return v.isNull() ? QVariant(QString()) : v;  // the row exists: a null value still counts
}

bool vazio(const QVariant& v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

int lojaLogada()
{
    return Tdma::exists() ? dma().sessao().loja : 0;
}

QVariant campoForma(const QVariant& forma, const char* coluna)
{
    if (forma.isNull() || !Tdma::exists())
        return QVariant();
    Dataset& form = dma().cache(u"cdsForm"_s);
    if (!form.active() || form.lookup(u"FPG_CODIGO"_s, {forma}, u"FPG_CODIGO"_s).isNull())
        return QVariant();
    const QVariant v = form.lookup(u"FPG_CODIGO"_s, {forma}, QString::fromLatin1(coluna));
    return v.isNull() ? QVariant(QString()) : v;
}

bool formaExiste(const QVariant& forma)
{
    return campoForma(forma, "FPG_CODIGO").isValid();
}

Currency valor(const Field& atribuido, const QVariant& novo, const char* nome)
{
    if (atribuido.name() == QLatin1String(nome))
        return novo.isNull() ? Currency() : novo.value<Currency>();
    return atribuido.dataset().fieldByName(QString::fromLatin1(nome)).asCurrency();
}

void recalculaPago(Field& f, const QVariant& novo)
{
    f.dataset().fieldByName(u"REC_VALORPAGO"_s)
        .setAsCurrency(valor(f, novo, "REC_VALOR") + valor(f, novo, "REC_VALORJUROS")
                       + valor(f, novo, "REC_VALORMULTA") - valor(f, novo, "REC_VALORDESC"));
}

}  // namespace regras

using namespace regras;

void instalaRegrasMemoria(Tdmr& dm, const bool* carregando)
{
    regrasRene(dm, dm.cdsRene());
    regrasNego(dm, dm.cdsNego());
    regrasLiquidacao(dm, dm.cdsLiqu(), carregando);
    regrasConsignacao(dm, dm.cdsCsgl());
}

void instalaRegrasBanco(Tdmr& dm, const QString& stem, Dataset& ds)
{
    using Instala = void (*)(Tdmr&, Dataset&);
    static const QHash<QString, Instala> porStem = {
        {u"Rece"_s, regrasTitulo},         {u"Rece02"_s, regrasRece02},      {u"Caix"_s, regrasCaixa},
        {u"Cxdi"_s, regrasCaixaDiario},    {u"Cont"_s, regrasContaCheque},   {u"Mbco"_s, regrasModeloBoleto},
        {u"Reci"_s, regrasRecibo},         {u"Rema"_s, regrasRemarcacao},    {u"Vend"_s, regrasVenda},
        {u"Itve"_s, regrasDetalheVenda},   {u"Segu"_s, regrasDetalheVenda},  {u"Lchv"_s, regrasDetalheVenda},
        {u"Cons"_s, regrasDetalheVenda},
    };
    if (const auto it = porStem.constFind(stem); it != porStem.constEnd())
        (*it)(dm, ds);
}

void regrasTitulo(Tdmr& dm, Dataset& ds)
{
    // The customer's own seller becomes the title's when it has one above 0.
    Tdmr* m = &dm;
    auto cliente = validador(dm, consulta("SELECT CLI_NOME, CLI_FONE FROM CLIENTES WHERE CLI_CODIGO = :CODIGO",
                                          "CLIENTE Não Cadastrado",
                                          {{u"CLI_NOME"_s, u"CLI_NOME"_s}, {u"CLI_FONE"_s, u"CLI_FONE"_s}}));
    depois(ds, "CLI_CODIGO", [cliente, m](Field& f, const QVariant& v) {
        cliente(f, v);
        if (v.isNull())
            return;
        const int vendedor =
            ConsultaCampo(m->conexao(), u"CLIENTES"_s, u"FUN_CODIGO"_s, u"CLI_CODIGO"_s, v.toLongLong()).toInt();
        if (vendedor > 0)
            f.dataset().fieldByName(u"FUN_CODIGO"_s).setAsInteger(vendedor);
    });
    confere(dm, ds, "FUN_CODIGO", lista("cdsFunc", "FUN_CODIGO", "Vendedor não cadastrado"));
    confere(dm, ds, "LOJ_CODIGO", lista("cdsLoja", "LOJ_CODIGO", "LOJA não cadastrada"));
    confere(dm, ds, "FPG_CODIGO", lista("cdsForm", "FPG_CODIGO", "FORMA DE PAGAMENTO não cadastrada"));
    confere(dm, ds, "USU_CODIGO", lista("cdsUsua", "USU_CODIGO", "USUÁRIO não cadastrado"));
    confere(dm, ds, "PRE_CODIGO", lista("cdsPres", "PRE_CODIGO", "COBRADOR não cadastrado"));
    confere(dm, ds, "VEI_PLACA",
            consulta("SELECT VEI_MODELO FROM VEICULOS WHERE VEI_PLACA = :CODIGO", "VEÍCULO não cadastrado",
                     {{u"VEI_MODELO"_s, u"VEI_MODELO"_s}}));
    confere(dm, ds, "BEM_NUMERO",
            consulta("SELECT BEM_TIPO FROM BENSPATRIMONIAIS WHERE BEM_NUMERO = :CODIGO", "BEM não cadastrado",
                     {{u"BEM_TIPO"_s, u"BEM_TIPO"_s}}));
    confere(dm, ds, "DES_CODIGO",
            consulta("SELECT DES_DESCRICAO FROM DESTINOS WHERE DES_CODIGO = :CODIGO", "DESTINO não cadastrado",
                     {{u"DES_DESCRICAO"_s, u"DES_DESCRICAO"_s}}));
    confere(dm, ds, "MTC_CODIGO",
            consulta("SELECT MTC_DESCRICAO FROM MOTIVOSCANCELAMENTOS WHERE MTC_CODIGO = :CODIGO",
                     "MOTIVO não cadastrado", {{u"MTC_DESCRICAO"_s, u"MTC_DESCRICAO"_s}}));
    confere(dm, ds, "CBA_CONTA",
            consulta("SELECT CBA_TITULAR FROM CONTAS_BANC WHERE CBA_CONTA = :CODIGO", "CONTA Não Cadastrada",
                     {{u"CBA_TITULAR"_s, u"CBA_TITULAR"_s}}));
    confere(dm, ds, "BAN_CONTA", lista("cdsBanc", "BAN_CONTA", "CONTA BANCÁRIA não cadastrada"));
    // A code not in the plan clears the description before it is refused; blanks only clear it.
    confere(dm, ds, "PCC_CODIGOCDP",
            consulta("SELECT PCC_DESCRICAO FROM PLANOCONTASCONTABIL WHERE PCC_CODIGO = :CODIGO", "CONTA não cadastrada",
                     {{u"PC1_DESCRICAO"_s, u"PCC_DESCRICAO"_s}}));
    confere(dm, ds, "PCC_CODIGODVP",
            consulta("SELECT PCC_DESCRICAO FROM PLANOCONTASCONTABIL WHERE PCC_CODIGO = :CODIGO", "CONTA não cadastrada",
                     {{u"PD1_DESCRICAO"_s, u"PCC_DESCRICAO"_s}}));

    depois(ds, "REC_VALOR", [](Field& f, const QVariant& v) {
        if (!v.isNull() && f.dataset().fieldByName(u"REC_SITUACAO"_s).asString() == u"A"_s)
            f.dataset().fieldByName(u"REC_VALORPAGO"_s).setValue(v);
    });
    for (const char* campo : {"REC_VALORJUROS", "REC_VALORMULTA", "REC_VALORDESC"})
        depois(ds, campo, [](Field& f, const QVariant& v) {
            if (!v.isNull())
                recalculaPago(f, v);
        });
    depois(ds, "REC_JUROS", [m](Field& f, const QVariant& taxa) {
        if (taxa.isNull())
            return;
        Dataset& d = f.dataset();
        const QDate venc = d.fieldByName(u"REC_DATAVENC"_s).asDate();
        const int dias = venc.isValid() ? int(venc.daysTo(m->dataServidor())) : 0;
        d.fieldByName(u"REC_DIASATRASO"_s).setAsInteger(dias);
        if (dias <= 0) {
            d.fieldByName(u"REC_VALORJUROS"_s).setAsCurrency(Currency());
            return;
        }
        d.fieldByName(u"REC_VALORJUROS"_s)
            .setAsCurrency(jurosDiasAtraso(d.fieldByName(u"REC_VALOR"_s).asCurrency(), taxa.value<Currency>(), dias,
                                           ArredondamentoJuros::TruncaCentavos));
        recalculaPago(d.fieldByName(u"REC_VALORJUROS"_s), d.fieldByName(u"REC_VALORJUROS"_s).value());
    });
    depois(ds, "REC_DATALANC", [](Field& f, const QVariant& v) {
        if (v.isNull() || f.dataset().state() != Dataset::State::Insert)
            return;
        f.dataset().fieldByName(u"REC_MESREF"_s).setValue(v.toDate().toString(u"dd/MM/yyyy"_s).mid(3, 7));
    });
    if (Field* pag = ds.findField(u"REC_DATAPAG"_s))
        usaValidaDataCampo(*pag);
}

void regrasRece02(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "FPG_CODIGO", lista("cdsForm", "FPG_CODIGO", "FORMA DE PAGAMENTO não cadastrada"));
}

void regrasRene(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "BAN_CONTA", lista("cdsBanc", "BAN_CONTA", "CONTA BANCÁRIA não cadastrada"));
}

void regrasNego(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "BAN_CONTA", lista("cdsBanc", "BAN_CONTA", "CONTA BANCÁRIA não cadastrada"));
    confere(dm, ds, "COB_CODIGO", lista("cdsPres", "PRE_CODIGO", "COBRADOR não cadastrado"));
    confere(dm, ds, "FPG_CODIGO", lista("cdsForm", "FPG_CODIGO", "FORMA DE PAGAMENTO não cadastrada"));
    confere(dm, ds, "LOJ_CODIGO", lista("cdsLoja", "LOJ_CODIGO", "LOJA não cadastrada"));
    depois(ds, "NEG_VLRENTRADA", [](Field& f, const QVariant& v) {
        if (v.isNull())
            return;
        f.dataset().fieldByName(u"NEG_VLRRESTANTE"_s)
            .setAsCurrency(f.dataset().fieldByName(u"NEG_TOTAL"_s).asCurrency() - v.value<Currency>());
    });
}
