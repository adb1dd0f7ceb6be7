#include "app/formssistema.h"

#include "app/faplicacoes.h"
#include "app/falterarsenha.h"
#include "app/fconfigacessomenuprincipal.h"
#include "app/fmodulossistema.h"
#include "app/formopener.h"
#include "app/fperfismodulossistema.h"
#include "app/fsenha.h"
#include "app/fgruposlojas.h"
#include "app/flojas.h"
#include "app/flojasunidades.h"
#include "app/fperfillojas.h"
#include "app/fregionaislojas.h"
#include "app/fusuarios.h"
#include "data/modules/dma.h"
#include "data/modules/dmb.h"
#include "reports/sales/fm_vend01.h"
#include "app/fempresas.h"
#include "app/fimpressoras.h"
#include "app/flojasconfig.h"
#include "app/ftopicos.h"
#include "data/modules/registrosbasicos.h"
#include "registers/dmc.h"

void registraFormsSistema(FormRegistry& registro, std::function<SqlConnection&()> con)
{
    registro.add(QStringLiteral("TfAplicacoes"), [con] { return new TfAplicacoes(con()); });
    registro.add(QStringLiteral("TfModulosSistema"), [con] { return new TfModulosSistema(con()); });
    registro.add(QStringLiteral("TfPerfisModulosSistema"), [con] { return new TfPerfisModulosSistema(con()); });
    registro.add(QStringLiteral("TfConfigAcessoMenuPrincipal"), [] { return new TfConfigAcessoMenuPrincipal; });
    registro.add(QStringLiteral("TfAlterarSenha"), [con] { return new TfAlterarSenha(con()); });
    registro.add(QStringLiteral("TfSenha10"), [con] { return new TfSenha10(con()); });
    registro.add(QStringLiteral("TfSenha2"), [con] { return new TfSenha2(con()); });
    registro.add(QStringLiteral("TfSenha1"), [con] { return new TfSenha1(con()); });
    registro.add(QStringLiteral("TfUsuarios"), [con] { return new TfUsuarios(dmb().usuarios(), con()); });
    registro.add(QStringLiteral("TfLojas"), [con] { return new TfLojas(dmb().lojas(), con()); });
    registro.add(QStringLiteral("TfGruposLojas"), [con] { return new TfGruposLojas(con()); });
    registro.add(QStringLiteral("TfRegionaisLojas"), [con] { return new TfRegionaisLojas(con()); });
    registro.add(QStringLiteral("TfLojasUnidades"), [con] { return new TfLojasUnidades(con()); });
    registro.add(QStringLiteral("TfPerfilLojas"), [con] { return new TfPerfilLojas(con()); });
    // The listing reads the menu code it was opened under (two menu entries open it).
    registro.add(QStringLiteral("TfM_Vend01"), [con] {
        return new TfM_Vend01(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfEmpresas"), [con] { return new TfEmpresas(dmc().registros(), con()); });
    registro.add(QStringLiteral("TfTopicos"), [con] { return new TfTopicos(dmb().registros(), con()); });
    registro.add(QStringLiteral("TfImpressoras"), [] { return new TfImpressoras; });
    registro.add(QStringLiteral("TfLojasConfig"), [con] { return new TfLojasConfig(dmb().lojas(), con()); });
}
