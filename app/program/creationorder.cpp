#include "app/program/creationorder.h"
#include "app/fimpressoras.h"

#include "app/frotasregioes.h"

#include "app/fcaixadialogo.h"
#include "app/fcaixamensagem.h"
#include "app/fprincipal.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/dmad.h"
#include "data/modules/dmb.h"
#include "data/modules/dmbin.h"
#include "data/modules/dmp.h"
#include "core/settings.h"
#include "platform/consultacep.h"
#include "data/modules/dmp2.h"
#include "finance/dmccc.h"
#include "finance/dmms.h"
#include "finance/dmpag.h"
#include "finance/dmr.h"
#include "finance/formsfinanceiro.h"
#include "reports/receivables/fm_rece01.h"
#include "sales/forms/formsvendas.h"
#include "fiscal/dmexp.h"
#include "fiscal/dmf.h"
#include "fiscal/tables/tabelasfiscais.h"
#include "fiscal/adjustments/ajustesfiscais.h"
#include "fiscal/registrosfiscais.h"
#include "data/modules/registrosbasicos.h"
#include "registers/registrosclientes.h"
#include "app/formopener.h"
#include "data/dmcon.h"
#include "fiscal/dmfarma.h"
#include "fiscal/dmnfse.h"
#include "fiscal/dmpaf.h"
#include "fiscal/dmsga.h"
#include "fiscal/dmspfi.h"
#include "fiscal/dmsppc.h"
#include "labels/dmetq.h"
#include "people/dmbp.h"
#include "people/registrospatrimonio.h"
#include "people/dmcont.h"
#include "people/dmfol.h"
#include "people/dmponto.h"
#include "registers/dmc.h"
#include "registers/dmcal.h"
#include "registers/dmpr.h"
#include "registers/dms.h"
#include "reports/dmdep.h"
#include "reports/dmgraf.h"
#include "reports/dmnfc.h"
#include "reports/dmosrel.h"
#include "reports/dmotb.h"
#include "reports/dmra.h"
#include "reports/dmrce.h"
#include "reports/dmre.h"
#include "reports/dmrela.h"
#include "reports/dmreld.h"
#include "reports/dmrele.h"
#include "reports/dmrf.h"
#include "reports/dmrg.h"
#include "reports/dmrr.h"
#include "reports/dmrs.h"
#include "reports/dmrsf.h"
#include "reports/dmrv.h"
#include "reports/dmvrel.h"
#include "sales/dmass.h"
#include "sales/dmcons.h"
#include "sales/dmd.h"
#include "sales/dme.h"
#include "sales/dmm.h"
#include "sales/dmo.h"
#include "sales/dmrsv.h"
#include "sales/dmv.h"
#include "sales/fdmcomum.h"
#include "stock/dmcee.h"
#include "stock/dmcompr.h"
#include "stock/dmk.h"
#include "stock/dmtransf.h"
#include "stock/dmua.h"
#include "stock/dmve.h"
#include "stock/dmx.h"
#include "tools/dmcol.h"
#include "tools/fcamposgeradorrel.h"
#include "tools/fgeradorrel.h"
#include "tools/freport.h"

namespace {

template <class T>
ProgramStart::Entry criar(const char* instanceName)
{
    return {instanceName, []() -> QObject* { return new T; }};
}

}  // namespace

std::vector<ProgramStart::Entry> creationOrder()
{
    return {
        criar<TdmCon>("dmCon"),
        criar<Tdmp>("dmp"),
        criar<Tdmc>("dmc"),
        criar<Tdmb>("dmb"),
        criar<TdmCompr>("dmCompr"),
        criar<TdmTransf>("dmTransf"),
        criar<Tdma>("dma"),
        criar<Tdmv>("dmv"),
        criar<Tdmr>("dmr"),
        criar<TdmRela>("dmRela"),
        criar<Tdmf>("dmf"),
        criar<TdmRE>("dmRE"),
        criar<Tdmrce>("dmrce"),
        criar<Tdmccc>("dmccc"),
        criar<TdmRV>("dmRV"),
        criar<Tdmrf>("dmrf"),
        criar<Tdmpag>("dmpag"),
        criar<Tdmua>("dmua"),
        criar<TdmBin>("dmBin"),
        criar<TfPrincipal>("fPrincipal"),
        criar<TdmRele>("dmRele"),
        criar<TdmReld>("dmReld"),
        criar<Tdmass>("dmass"),
        criar<Tdmetq>("dmetq"),
        criar<Tdmponto>("dmponto"),
        criar<Tdmms>("dmms"),
        criar<Tdmrr>("dmrr"),
        criar<Tdmbp>("dmbp"),
        criar<Tdmrsv>("dmrsv"),
        criar<Tdmrs>("dmrs"),
        criar<Tdmdep>("dmdep"),
        criar<Tdmad>("dmad"),
        criar<Tdms>("dms"),
        criar<Tdmve>("dmve"),
        criar<Tdmcons>("dmcons"),
        criar<Tdmx>("dmx"),
        criar<Tdmrg>("dmrg"),
        criar<TdmSpfi>("dmSpfi"),
        criar<TdmCal>("dmCal"),
        criar<TdmExp>("dmExp"),
        criar<TdmSppc>("dmSppc"),
        criar<TdmSga>("dmSga"),
        criar<Tdmm>("dmm"),
        criar<TdmPAF>("dmPAF"),
        criar<TdmCont>("dmCont"),
        criar<TdmRSF>("dmRSF"),
        criar<Tdmnfc>("dmnfc"),
        criar<TDmcol>("Dmcol"),
        criar<TdmGraf>("dmGraf"),
        criar<Tdmp2>("dmp2"),
        criar<Tdmpr>("dmpr"),
        criar<TfDmComum>("fDmComum"),
        criar<Tdmo>("dmo"),
        criar<Tdmra>("dmra"),
        criar<TdmNfse>("dmNfse"),
        criar<Tdmd>("dmd"),
        criar<Tdmcee>("dmcee"),
        criar<TFCaixaDialogo>("FCaixaDialogo"),
        criar<TFCaixaMensagem>("FCaixaMensagem"),
        criar<TfGeradorRel>("fGeradorRel"),
        criar<TfCamposGeradorRel>("fCamposGeradorRel"),
        criar<TfReport>("fReport"),
        criar<Tdmfol>("dmfol"),
        criar<TdmOtb>("dmOtb"),
        criar<Tdme>("dme"),
        criar<TdmOsrel>("dmOsrel"),
        criar<Tdmfarma>("dmfarma"),
        criar<Tdmk>("dmk"),
        criar<TdmVRel>("dmVRel"),
    };
}

void registraFormsDosModulos()
{
    // The CEP look-up every form asks: the web service, its address a setting.
    auto cep = std::make_unique<ConsultaCepViaCep>();
    const QString base = LerIni(QStringLiteral("Endereco.ini"), QStringLiteral("CEP"), QStringLiteral("URL")).trimmed();
    if (!base.isEmpty())
        cep->EnderecoBase = base;
    instalaServicoCep(std::move(cep));
    // Text print jobs ask the printer chooser; its list of installed printers is the one checked.
    TfDmComum::escolhaPadrao() = [](TextPrintSettings& config) {
        const FonteImpressoras fonte = FonteImpressoras::padrao();
        config.installedPrinters = fonte.instaladas;
        TfImpressoras(fonte).exec();
        return TextPrintChoice{ImpressoraEscolhida(), sLocal()};
    };
    adicionaRegistroForms([](FormRegistry& registro) {
        registraTabelasFiscais(
            registro, []() -> SqlConnection& { return dmCon().conexao(); },
            []() -> RegistrosDeclarados& { return dmb().registros(); },
            []() -> RegistrosDeclarados& { return dmc().registros(); },
            []() -> RegistrosDeclarados& { return dmf().registros(); });
        registraAjustesFiscais(
            registro, []() -> SqlConnection& { return dmCon().conexao(); },
            [](const QString& modulo) -> RegistrosDeclarados& {
                if (modulo == QStringLiteral("dmbp"))
                    return dmbp().registros();
                return dmf().registros();
            });
        // The regions are held by the fiscal module.
        registro.add(QStringLiteral("TfRegioes"),
                     [] { return new TfRegioes(dmf().registros(), dmCon().conexao()); });
    });
    adicionaRegistroForms(registraFormsFinanceiro);
    adicionaRegistroForms(registraFormsReceber);
    adicionaRegistroForms(registraFormsVendas);
}
