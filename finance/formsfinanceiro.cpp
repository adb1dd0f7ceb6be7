#include "finance/formsfinanceiro.h"

#include "app/formopener.h"
#include "data/dmcon.h"
#include "data/modules/dmb.h"
#include "data/modules/registrosbasicos.h"
#include "finance/dmr.h"
#include "finance/fbaixatotal.h"
#include "finance/fjurosmensais.h"
#include "finance/receivables/fbaixascr.h"
#include "finance/receivables/fconcederpagamento.h"
#include "finance/receivables/fliqdocsel.h"
#include "finance/receivables/freceber.h"

void registraFormsFinanceiro(FormRegistry& registro)
{
    registro.add(QStringLiteral("TfJurosMensais"), [] { return new TfJurosMensais(dmb().registros(), dmCon().conexao()); });
    registro.add(QStringLiteral("TfReceber"), [] { return new TfReceber(dmr(), dmCon().conexao()); });
    registro.add(QStringLiteral("TfBaixaTotal"), [] { return new TfBaixaTotal; });
    registro.add(QStringLiteral("TfBaixasCR"), [] { return new TfBaixasCR(dmr(), dmCon().conexao()); });
    registro.add(QStringLiteral("TfConceder_Pagamento"),
                 [] { return new TfConceder_Pagamento(dmr(), dmCon().conexao()); });
    registro.add(QStringLiteral("TfLiqDocSel"), [] { return new TfLiqDocSel(dmr(), dmCon().conexao()); });
    // The main window's registry lives as long as the program: the receivables windows open
    // their neighbours through it by class name.
    TfReceber::abreFormulario() = [&registro](const QString& classe, const QString& titulo, int modulo) {
        AbreFormPorNome(registro, classe, titulo, QStringLiteral("USU_PERFIS"), QString(), modulo);
    };
}
