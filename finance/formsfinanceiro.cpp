#include "finance/formsfinanceiro.h"

#include "app/formopener.h"
#include "data/dmcon.h"
#include "data/modules/dmb.h"
#include "data/modules/registrosbasicos.h"
#include "finance/fjurosmensais.h"

void registraFormsFinanceiro(FormRegistry& registro)
{
    registro.add(QStringLiteral("TfJurosMensais"), [] { return new TfJurosMensais(dmb().registros(), dmCon().conexao()); });
}
