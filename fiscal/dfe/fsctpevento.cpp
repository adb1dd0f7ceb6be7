#include "fiscal/dfe/fsctpevento.h"

#include "fiscal/dfe/fscconversao.h"

#include <QList>
#include <array>

namespace {

using E = TfscTpEvento;

// One code per type, in the order of the enumeration.
constexpr std::array<const char*, 79> kCodigos{
    "-99999", "110110", "110111", "210200", "210210", "210220",
    "210240", "110112", "110113", "110114", "110160", "310620",
    "510620", "110140", "610600", "610501", "610550", "610601",
    "610611", "990900", "111500", "111501", "111502", "111503",
    "411500", "411501", "411502", "411503", "610500", "990910",
    "000000", "610610", "610110", "110170", "310610", "110115",
    "310611", "610614", "610510", "610514", "610554", "610615",
    "790700", "240130", "240131", "240140", "240150", "240160",
    "240170", "440130", "440140", "440150", "440160", "110112",
    "110116", "110180", "110181", "110115", "240140", "240150",
    "240170", "110116", "110117", "310112", "110130", "110131",
    "110150", "610130", "610131", "110117", "110118", "610111",
    "110190", "110191", "110192", "110193", "110750", "110751",
    "510630"
};

constexpr std::array<CodigoEnumerado<E>, 68> kNomes{{
    {"NaoMapeado", E::teNaoMapeado},
    {"CCe", E::teCCe},
    {"Cancelamento", E::teCancelamento},
    {"ManifDestConfirmacao", E::teManifDestConfirmacao},
    {"ManifDestCiencia", E::teManifDestCiencia},
    {"ManifDestDesconhecimento", E::teManifDestDesconhecimento},
    {"ManifDestOperNaoRealizada", E::teManifDestOperNaoRealizada},
    {"Encerramento", E::teEncerramento},
    {"EPEC", E::teEPEC},
    {"InclusaoCondutor", E::teInclusaoCondutor},
    {"MultiModal", E::teMultiModal},
    {"RegistroPassagem", E::teRegistroPassagem},
    {"RegistroPassagemBRId", E::teRegistroPassagemBRId},
    {"EPECNFe", E::teEPECNFe},
    {"RegistroCTe", E::teRegistroCTe},
    {"RegistroPassagemNFeCancelado", E::teRegistroPassagemNFeCancelado},
    {"RegistroPassagemNFeRFID", E::teRegistroPassagemNFeRFID},
    {"CTeCancelado", E::teCTeCancelado},
    {"MDFeCancelado", E::teMDFeCancelado},
    {"VistoriaSuframa", E::teVistoriaSuframa},
    {"PedProrrog1", E::tePedProrrog1},
    {"PedProrrog2", E::tePedProrrog2},
    {"CanPedProrrog1", E::teCanPedProrrog1},
    {"CanPedProrrog2", E::teCanPedProrrog2},
    {"EventoFiscoPP1", E::teEventoFiscoPP1},
    {"EventoFiscoPP2", E::teEventoFiscoPP2},
    {"EventoFiscoCPP1", E::teEventoFiscoCPP1},
    {"EventoFiscoCPP2", E::teEventoFiscoCPP2},
    {"RegistroPassagemNFe", E::teRegistroPassagemNFe},
    {"ConfInternalizacao", E::teConfInternalizacao},
    {"CTeAutorizado", E::teCTeAutorizado},
    {"MDFeAutorizado", E::teMDFeAutorizado},
    {"PrestDesacordo", E::tePrestDesacordo},
    {"GTV", E::teGTV},
    {"MDFeAutorizado2", E::teMDFeAutorizado2},
    {"NaoEmbarque", E::teNaoEmbarque},
    {"MDFeCancelado2", E::teMDFeCancelado2},
    {"MDFeAutorizadoComCTe", E::teMDFeAutorizadoComCTe},
    {"RegPasNfeProMDFe", E::teRegPasNfeProMDFe},
    {"RegPasNfeProMDFeCte", E::teRegPasNfeProMDFeCte},
    {"RegPasAutMDFeComCte", E::teRegPasAutMDFeComCte},
    {"CancelamentoMDFeAutComCTe", E::teCancelamentoMDFeAutComCTe},
    {"AverbacaoExportacao", E::teAverbacaoExportacao},
    {"AutCteComplementar", E::teAutCteComplementar},
    {"CancCteComplementar", E::teCancCteComplementar},
    {"CTeSubstituicao", E::teCTeSubstituicao},
    {"CTeAnulacao", E::teCTeAnulacao},
    {"LiberacaoEPEC", E::teLiberacaoEPEC},
    {"LiberacaoPrazoCanc", E::teLiberacaoPrazoCanc},
    {"AutorizadoRedespacho", E::teAutorizadoRedespacho},
    {"AutorizadoRedespIntermed", E::teautorizadoRedespIntermed},
    {"AutorizadoSubcontratacao", E::teAutorizadoSubcontratacao},
    {"AutorizadoServMultimodal", E::teautorizadoServMultimodal},
    {"CancelamentoPorSubstituicao", E::teCancSubst},
    {"AlteracaoPoltrona", E::teAlteracaoPoltrona},
    {"ExcessoBagagem", E::teExcessoBagagem},
    {"EncerramentoFisco", E::teEncerramentoFisco},
    {"ComprEntregaNFe", E::teComprEntregaNFe},
    {"CancComprEntregaNFe", E::teCancComprEntregaNFe},
    {"AtorInteressadoNFe", E::teAtorInteressadoNFe},
    {"ComprEntregaCTe", E::teComprEntregaCTe},
    {"CancComprEntregaCTe", E::teCancComprEntregaCTe},
    {"CancPrestDesacordo", E::teCancPrestDesacordo},
    {"InsucessoEntregaCTe", E::teInsucessoEntregaCTe},
    {"CancInsucessoEntregaCTe", E::teCancInsucessoEntregaCTe},
    {"ConcFinanceira", E::teConcFinanceira},
    {"CancConcFinanceira", E::teCancConcFinanceira},
    {"RegistroPassagemMDFe", E::teRegistroPassagemMDFe},
}};

struct ConversorEventoDFe {
    TStrToTpEvento StrToTpEventoMethod;
    QString NomeDFe;
};

// The program-wide registry: written while the program starts, read afterwards.
QList<ConversorEventoDFe>& ListaConversoresEventoDFe()
{
    static QList<ConversorEventoDFe> lista;
    return lista;
}

} // namespace

QString TpEventoParaTexto(TfscTpEvento valor)
{
    return EnumeradoParaTextoPorIndice<E>(valor, std::span<const char* const>(kCodigos));
}

QString TpEventoParaNome(TfscTpEvento valor)
{
    return EnumeradoParaTexto<E>(valor, std::span<const CodigoEnumerado<E>>(kNomes));
}

void AdicionaConversorEventoDFe(TStrToTpEvento conversor, const QString& nomeDFe)
{
    const QString nome = nomeDFe.toUpper();
    auto& lista = ListaConversoresEventoDFe();
    for (const ConversorEventoDFe& linha : lista) {
        if (linha.NomeDFe == nome)
            return;
    }
    lista.append({conversor, nome});
}

TfscTpEvento TextoParaTpEventoDFe(bool& ok, const QString& codigo, const QString& nomeDFe)
{
    const QString nome = nomeDFe.toUpper();
    TfscTpEvento resultado = E::teNaoMapeado;
    for (const ConversorEventoDFe& linha : ListaConversoresEventoDFe()) {
        if (linha.NomeDFe == nome)
            resultado = linha.StrToTpEventoMethod(ok, codigo);
    }
    return resultado;
}
