#include "finance/formsfinanceiro.h"

#include "app/formopener.h"
#include "data/dmcon.h"
#include "data/modules/dmb.h"
#include "data/modules/registrosbasicos.h"
#include "finance/dmr.h"
#include "finance/fjurosmensais.h"
#include "finance/receivables/freceber.h"

void registraFormsFinanceiro(FormRegistry& registro)
{
    registro.add(QStringLiteral("TfJurosMensais"), [] { return new TfJurosMensais(dmb().registros(), dmCon().conexao()); });
    registro.add(QStringLiteral("TfReceber"), [] { return new TfReceber(dmr(), dmCon().conexao()); });
}
