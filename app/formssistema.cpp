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
#include "reports/commissions/fm_comi01.h"
#include "reports/commissions/fm_comi02.h"
#include "reports/commissions/fm_comi03.h"
#include "reports/commissions/fm_comi04.h"
#include "reports/commissions/fm_comi05.h"
#include "reports/commissions/fm_comi06.h"
#include "reports/commissions/fm_comi07.h"
#include "reports/commissions/fm_comi09.h"
#include "reports/commissions/fm_comi10.h"
#include "reports/commissions/fm_comi11.h"
#include "reports/commissions/fm_comi12.h"
#include "reports/commissions/fm_comi13.h"
#include "reports/commissions/fm_comi27.h"
#include "reports/commissions/fm_comi29.h"
#include "reports/commissions/fm_comi30.h"
#include "reports/sales/fm_vend02.h"
#include "reports/sales/fm_vend03.h"
#include "reports/sales/fm_vend10.h"
#include "reports/sales/fm_vend14.h"
#include "reports/sales/fm_vend17.h"
#include "reports/sales/fm_vend19.h"
#include "reports/sales/fm_vend05.h"
#include "reports/sales/fm_vend06.h"
#include "reports/sales/fm_vend07.h"
#include "reports/sales/fm_vend08.h"
#include "reports/sales/fm_vend09.h"
#include "reports/sales/fm_vend11.h"
#include "reports/sales/fm_vend12.h"
#include "reports/sales/fm_vend13.h"
#include "reports/sales/fm_vend04.h"
#include "reports/sales/fm_vend18.h"
#include "reports/sales/fm_vend16.h"
#include "reports/sales/fm_vend15.h"
#include "app/fempresas.h"
#include "app/formsclientes.h"
#include "app/fimpressoras.h"
#include "app/flojasconfig.h"
#include "app/ftopicos.h"
#include "data/modules/registrosbasicos.h"
#include "stock/registrosestoqueexterno.h"
#include "registers/dmc.h"
#include "stock/dmcee.h"
#include "ui/search/fmonitoramentos.h"
#include "ui/search/fpesquisas3.h"
#include "app/fcadastrosproduto.h"
#include "app/fhierarquiaprodutos.h"
#include "app/fprodutos.h"
#include "registers/dmpr.h"
#include "app/fgrades.h"
#include "app/fgradestamanhos.h"
#include "reports/fm_prgt01.h"
#include "tools/fm_gera05.h"

void registraFormsSistema(FormRegistry& registro, std::function<SqlConnection&()> con, ModulosCadastros modulos)
{
    if (!modulos.basicos)
        modulos.basicos = []() -> RegistrosDeclarados& { return dmb().registros(); };
    if (!modulos.estoqueExterno)
        modulos.estoqueExterno = []() -> RegistrosDeclarados& { return dmcee().registros(); };
    const auto basicos = modulos.basicos;
    const auto estoque = modulos.estoqueExterno;
    registro.add(QStringLiteral("TfAplicacoes"), [con, basicos] { return new TfAplicacoes(basicos(), con()); });
    registro.add(QStringLiteral("TfModulosSistema"), [con, basicos] { return new TfModulosSistema(basicos(), con()); });
    registro.add(QStringLiteral("TfPerfisModulosSistema"),
                 [con, basicos] { return new TfPerfisModulosSistema(basicos(), con()); });
    registro.add(QStringLiteral("TfConfigAcessoMenuPrincipal"), [] { return new TfConfigAcessoMenuPrincipal; });
    registro.add(QStringLiteral("TfAlterarSenha"), [con] { return new TfAlterarSenha(con()); });
    registro.add(QStringLiteral("TfSenha10"), [con] { return new TfSenha10(con()); });
    registro.add(QStringLiteral("TfSenha2"), [con] { return new TfSenha2(con()); });
    registro.add(QStringLiteral("TfSenha1"), [con] { return new TfSenha1(con()); });
    registro.add(QStringLiteral("TfUsuarios"), [con] { return new TfUsuarios(dmb().usuarios(), con()); });
    // The stores form opens the registers beside it by class name, from this same registry.
    registro.add(QStringLiteral("TfM_Gera05"), [con] { return new TfM_Gera05(con()); });
    registro.add(QStringLiteral("TfLojas"), [con, &registro] { return new TfLojas(dmb().lojas(), con(), &registro); });
    registro.add(QStringLiteral("TfGruposLojas"), [con, basicos] { return new TfGruposLojas(basicos(), con()); });
    registro.add(QStringLiteral("TfRegionaisLojas"), [con, basicos] { return new TfRegionaisLojas(basicos(), con()); });
    registro.add(QStringLiteral("TfLojasUnidades"), [con, estoque] { return new TfLojasUnidades(estoque(), con()); });
    registro.add(QStringLiteral("TfPerfilLojas"), [con, basicos] { return new TfPerfilLojas(basicos(), con()); });
    // The listing reads the menu code it was opened under (two menu entries open it).
    registro.add(QStringLiteral("TfM_Vend01"), [con] {
        return new TfM_Vend01(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi02"), [con] {
        return new TfM_Comi02(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi03"), [con] {
        return new TfM_Comi03(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi07"), [con] {
        return new TfM_Comi07(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi11"), [con] {
        return new TfM_Comi11(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi12"), [con] {
        return new TfM_Comi12(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi09"), [con] {
        return new TfM_Comi09(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi05"), [con] {
        return new TfM_Comi05(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi08"), [con] {
        return new TfM_Comi08(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi04"), [con] {
        return new TfM_Comi04(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi01"), [con] {
        return new TfM_Comi01(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi06"), [con] {
        return new TfM_Comi06(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi10"), [con] {
        return new TfM_Comi10(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi13"), [con] {
        return new TfM_Comi13(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi27"), [con] {
        return new TfM_Comi27(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi29"), [con] {
        return new TfM_Comi29(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Comi30"), [con] {
        return new TfM_Comi30(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend02"), [con] {
        return new TfM_Vend02(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu(), &dma().cdsGraf());
    });
    registro.add(QStringLiteral("TfM_Vend03"), [con] {
        return new TfM_Vend03(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu(), &dma().cdsGraf());
    });
    registro.add(QStringLiteral("TfM_Vend10"), [con] {
        return new TfM_Vend10(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu(), &dma().cdsGraf());
    });
    registro.add(QStringLiteral("TfM_Vend14"), [con] {
        return new TfM_Vend14(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend17"), [con] {
        return new TfM_Vend17(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu(), &dma().cdsGraf());
    });
    registro.add(QStringLiteral("TfM_Vend19"), [con] {
        return new TfM_Vend19(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu(), &dma().cdsGraf());
    });
    registro.add(QStringLiteral("TfM_Vend05"), [con] {
        return new TfM_Vend05(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend06"), [con] {
        return new TfM_Vend06(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend07"), [con] {
        return new TfM_Vend07(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend08"), [con] {
        return new TfM_Vend08(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend09"), [con] {
        return new TfM_Vend09(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend11"), [con] {
        return new TfM_Vend11(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend12"), [con] {
        return new TfM_Vend12(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend13"), [con] {
        return new TfM_Vend13(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend04"), [con] {
        return new TfM_Vend04(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu(), &dma().cdsGraf());
    });
    registro.add(QStringLiteral("TfM_Vend18"), [con] {
        return new TfM_Vend18(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu(), &dma().cdsGraf());
    });
    registro.add(QStringLiteral("TfM_Vend16"), [con] {
        return new TfM_Vend16(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfM_Vend15"), [con] {
        return new TfM_Vend15(con(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
    registro.add(QStringLiteral("TfEmpresas"), [con] { return new TfEmpresas(dmc().registros(), con()); });
    registraFormsClientes(registro, con);
    registro.add(QStringLiteral("TfTopicos"), [con, basicos] { return new TfTopicos(basicos(), con()); });
    registro.add(QStringLiteral("TfImpressoras"), [] { return new TfImpressoras; });
    // The search windows the menus open: the activity-log monitor and the price and volume table.
    registro.add(QStringLiteral("TfMonitoramentos"), [] { return new TfMonitoramentos; });
    registro.add(QStringLiteral("TfPesquisas3"), [] { return new TfPesquisas3; });
    registro.add(QStringLiteral("TfLojasConfig"), [con] { return new TfLojasConfig(dmb().lojas(), con()); });
    // The product tree and the product's code lists; the tree's registers open each other by name.
    if (!modulos.produtos)
        modulos.produtos = []() -> RegistrosDeclarados& { return dmpr().registros(); };
    const auto produtos = modulos.produtos;
    registro.add(QStringLiteral("TfSetores"), [con, basicos, &registro] { return new TfSetores(basicos(), con(), &registro); });
    registro.add(QStringLiteral("TfLinhas"), [con, basicos, &registro] { return new TfLinhas(basicos(), con(), &registro); });
    registro.add(QStringLiteral("TfSeccoes"), [con, basicos, &registro] { return new TfSeccoes(basicos(), con(), &registro); });
    registro.add(QStringLiteral("TfGruposPro"),
                 [con, basicos, &registro] { return new TfGruposPro(basicos(), con(), &registro); });
    registro.add(QStringLiteral("TfGradesTamanhos"),
                 [con, produtos, &registro] { return new TfGradesTamanhos(produtos(), con(), &registro); });
    registro.add(QStringLiteral("TfProdutos"), [con, &registro] {
        return new TfProdutos(dmpr(), con(), sessaoProdutoLogada(), {}, &registro);
    });
    registro.add(QStringLiteral("TfM_Prgt01"), [con] { return new TfM_Prgt01(con(), contextoListagem()); });
    // The pickers show what their caller opened in Tdmb's grid datasets.
    registro.add(QStringLiteral("TfGrades"), [] {
        RegistrosBasicos& b = dmb().registros();
        Dataset* ds = b.consultaAberta(QStringLiteral("cdsGrad"));
        return new TfGrades(ds ? *ds : b.cdsGrad(QString()));
    });
    registro.add(QStringLiteral("TfGradesEstoque"), [] {
        RegistrosBasicos& b = dmb().registros();
        Dataset* ds = b.consultaAberta(QStringLiteral("cdsInfoEstg"));
        return new TfGradesEstoque(ds ? *ds : b.cdsInfoEstg(QString(), 0));
    });
    for (const CadastroProduto& c : cadastrosProduto()) {
        const CadastroProduto* linha = &c;
        registro.add(QLatin1String(c.classe), [con, basicos, produtos, linha] {
            return new TfCadastroProduto(*linha, linha->moduloProdutos ? produtos() : basicos(), con());
        });
    }
}
