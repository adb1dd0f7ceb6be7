// The employee register's rules a declaration cannot say: the holiday entitlement dates from
// the admission, the contract end from its days, and the warnings of a repeated name,
// nickname or CPF (warnings only: the value is kept).
#include "sales/dmv.h"

#include "core/calendar.h"
#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/dmcon.h"
#include "sales/registrosvendas.h"

using namespace Qt::StringLiterals;

namespace dmvfuncionarios {

using Textos = QList<QPair<QString, QString>>;

// A code shown as its text; any other value shows empty.
void mostra(Dataset& ds, const QString& campo, const Textos& textos)
{
    if (Field* f = ds.findField(campo))
        f->setOnGetText([textos](const Field&, const QVariant& x) {
            for (const auto& [codigo, texto] : textos)
                if (x.toString() == codigo)
                    return texto;
            return QString();
        });
}

const Textos& simNao()
{
    static const Textos t{{u"S"_s, u"SIM"_s}, {u"N"_s, u"NÃO"_s}};
    return t;
}

}  // namespace dmvfuncionarios

QString Tdmv::DiaDaSemana(int dia)
{
    static const char* const dias[] = {"SEGUNDA", "TERÇA", "QUARTA", "QUINTA", "SEXTA", "SABADO"};
    return dia >= 1 && dia <= 6 ? QString::fromUtf8(dias[dia - 1]) : u"DOMINGO"_s;
}

// Day 30 of the moved month, or 28 February when it lands in February.
QDate Tdmv::FimPeriodoFerias(const QDate& admissao, int meses)
{
    const QDate d = AvancaMeses(meses, admissao);
    return d.month() == 2 ? QDate(d.year(), 2, 28) : QDate(d.year(), d.month(), 30);
}

Dataset& Tdmv::cdsFunc() { return registros().cds(u"Func"_s); }
Dataset& Tdmv::cdsDepe() { return registros().registro(u"Func"_s).detail(u"Depe"_s); }
Dataset& Tdmv::cdsFefp() { return registros().registro(u"Func"_s).detail(u"Fefp"_s); }
Dataset& Tdmv::cdsEsca() { return registros().registro(u"Func"_s).detail(u"Esca"_s); }

void Tdmv::ligaFuncionario(Register& reg)
{
    Dataset* depe = &reg.detail(u"Depe"_s);
    Dataset* esca = &reg.detail(u"Esca"_s);
    Dataset* fefp = &reg.detail(u"Fefp"_s);
    aoAbrir(reg, [this, depe, esca, fefp](Dataset& func) {
        using dmvfuncionarios::mostra;
        ChaveProvisoriaEmBranco(func, u"FUN_CODIGO"_s);
        ChaveProvisoriaEmBranco(*depe, u"FDP_CODIGO"_s);
        ChaveProvisoriaEmBranco(*esca, u"ESC_NUMERO"_s);
        ChaveProvisoriaEmBranco(*fefp, u"FEF_NUMERO"_s);
        if (Field* f = func.findField(u"FUN_SITUACAO"_s))
            f->setOnGetText([](const Field&, const QVariant& x) { return TdmCon::MostraST(x); });
        mostra(func, u"FUN_VENDA"_s, {{u"I"_s, u"INTERNA"_s}, {u"E"_s, u"EXTERNA"_s}, {u"L"_s, u"LOJA"_s}});
        mostra(func, u"FUN_SEXO"_s, {{u"F"_s, u"FEMININO"_s}, {u"M"_s, u"MASCULINO"_s}});
        mostra(func, u"FUN_ESTADOCIVIL"_s,
               {{u"C"_s, u"CASADO(A)"_s}, {u"S"_s, u"SOLTEIRO(A)"_s}, {u"V"_s, u"VIÚVO(A)"_s},
                {u"D"_s, u"DESQUITADO(A)"_s}, {u"J"_s, u"JUNTO(A)"_s}, {u"O"_s, u"OUTRO(A)"_s}});
        for (const char* campo : {"FUN_DESCONTAVT", "FUN_PRODUTIVIDADE", "FUN_PERICULOSIDADE", "FUN_INSALUBRIDADE"})
            mostra(func, QLatin1String(campo), dmvfuncionarios::simNao());
        for (const char* campo : {"FDP_AUXILIOCRECHE", "FDP_SALARIOFAMILIA"})
            mostra(*depe, QLatin1String(campo), dmvfuncionarios::simNao());
        mostra(*depe, u"FDP_SITUACAO"_s, {{u"A"_s, u"ATIVO"_s}, {u"I"_s, u"INATIVO"_s}});
        // Any day is accepted; the text follows it.
        esca->fieldByName(u"DIA_CODIGO"_s).setOnValidate([esca](Field&, const QVariant& x) {
            if (!x.isNull())
                esca->fieldByName(u"DIA_DESCRICAO"_s).setValue(DiaDaSemana(x.toInt()));
        });
        func.fieldByName(u"FUN_DATAADMISSAO"_s).setOnValidate([](Field& f, const QVariant& x) {
            const QDate admissao = x.toDate();
            if (!admissao.isValid())
                return;
            Dataset& ds = f.dataset();
            ds.fieldByName(u"FUN_DTINICIO_VENC"_s).setValue(admissao);
            ds.fieldByName(u"FUN_DTFINAL_VENC"_s).setValue(FimPeriodoFerias(admissao, 11));
            ds.fieldByName(u"FUN_DTLIMITE_FERIAS"_s).setValue(FimPeriodoFerias(admissao, 23));
        });
        func.fieldByName(u"FUN_NUMDIASCONTRATOTRAB"_s).setOnValidate([this](Field& f, const QVariant& x) {
            if (x.isNull())
                return;
            const int dias = x.toInt();
            Field& fim = f.dataset().fieldByName(u"FUN_DTFINCONTRATOTRAB"_s);
            if (dias >= 1)
                fim.setValue(hoje().addDays(dias));
            else if (dias == 0 && !fim.isNull())
                fim.setValue(QVariant());
        });
        const struct {
            const char* campo;
            const char* texto;
            bool soInclusao;
        } avisos[] = {{"FUN_NOME", "nome", true}, {"FUN_APELIDO", "apelido", false}, {"FUN_CPF", "CPF", false}};
        for (const auto& a : avisos) {
            const QString campo = QLatin1String(a.campo);
            const QString texto = QLatin1String(a.texto);
            const bool soInclusao = a.soInclusao;
            func.fieldByName(campo).setOnValidate([this, campo, texto, soInclusao](Field& f, const QVariant& x) {
                if (x.toString().isEmpty() || (soInclusao && f.dataset().state() != Dataset::State::Insert))
                    return;
                // Column names are the program's own; the typed value is bound.
                const auto outro = umaLinha(u"SELECT FIRST 1 FUN_CODIGO FROM FUNCIONARIOS WHERE %1 = :VALOR"_s.arg(campo),
                                            {{u"VALOR"_s, x}});
                if (outro)
                    MostraMensagem(u"Já existe um funcionário com este %1. Código: %2"_s.arg(
                                       texto, outro->value(u"FUN_CODIGO"_s).toString()),
                                   MsgKind::Informacao);
            });
        }
    });
}
