// The employee register's rules a declaration cannot say: the holiday entitlement dates from
// the admission, the contract end from its days, and the warnings of a repeated name,
// nickname or CPF (warnings only: the value is kept).
#include "sales/dmv.h"

#include "core/calendar.h"
#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "sales/registrosvendas.h"

using namespace Qt::StringLiterals;

// Day 30 of the moved month, or 28 February when it lands in February.
QDate Tdmv::FimPeriodoFerias(const QDate& admissao, int meses)
{
    const QDate d = AvancaMeses(meses, admissao);
    return d.month() == 2 ? QDate(d.year(), 2, 28) : QDate(d.year(), d.month(), 30);
}

Dataset& Tdmv::cdsFunc() { return registros().cds(u"Func"_s); }

void Tdmv::ligaFuncionario(Register& reg)
{
    aoAbrir(reg, [this](Dataset& func) {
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
