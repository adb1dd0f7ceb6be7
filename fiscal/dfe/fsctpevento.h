// Event types of every fiscal family: the six-digit event codes, the short names used for
// folders, and the registry through which each family parses codes its own way.
#pragma once

#include <QString>

enum class TfscTpEvento {
    teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao,
    teManifDestCiencia, teManifDestDesconhecimento, teManifDestOperNaoRealizada, teEncerramento,
    teEPEC, teInclusaoCondutor, teMultiModal, teRegistroPassagem,
    teRegistroPassagemBRId, teEPECNFe, teRegistroCTe, teRegistroPassagemNFeCancelado,
    teRegistroPassagemNFeRFID, teCTeCancelado, teMDFeCancelado, teVistoriaSuframa,
    tePedProrrog1, tePedProrrog2, teCanPedProrrog1, teCanPedProrrog2,
    teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2,
    teRegistroPassagemNFe, teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado,
    tePrestDesacordo, teGTV, teMDFeAutorizado2, teNaoEmbarque,
    teMDFeCancelado2, teMDFeAutorizadoComCTe, teRegPasNfeProMDFe, teRegPasNfeProMDFeCte,
    teRegPasAutMDFeComCte, teCancelamentoMDFeAutComCTe, teAverbacaoExportacao, teAutCteComplementar,
    teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC,
    teLiberacaoPrazoCanc, teAutorizadoRedespacho, teautorizadoRedespIntermed, teAutorizadoSubcontratacao,
    teautorizadoServMultimodal, teCancSubst, teAlteracaoPoltrona, teComprEntrega,
    teCancComprEntrega, teInclusaoDFe, teAutorizadoSubstituicao, teAutorizadoAjuste,
    teLiberacaoPrazoCancelado, tePagamentoOperacao, teExcessoBagagem, teEncerramentoFisco,
    teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe, teComprEntregaCTe,
    teCancComprEntregaCTe, teConfirmaServMDFe, teAlteracaoPagtoServMDFe, teCancPrestDesacordo,
    teInsucessoEntregaCTe, teCancInsucessoEntregaCTe, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe,
    teConcFinanceira, teCancConcFinanceira, teRegistroPassagemMDFe
};

// The event code of a type; every type has one (several codes stand for more than one type).
QString TpEventoParaTexto(TfscTpEvento valor);
// The short name used as a folder name; empty for the types without one.
QString TpEventoParaNome(TfscTpEvento valor);

// A family's parser of event codes.
using TStrToTpEvento = TfscTpEvento (*)(bool& ok, const QString& codigo);

// Registers a family's parser under its name (case ignored); the first registration of a
// name stays. Families register while the program starts, before any document is read.
void AdicionaConversorEventoDFe(TStrToTpEvento conversor, const QString& nomeDFe);
// Parses a code with the named family's parser; teNaoMapeado, with `ok` untouched, when the
// family registered none.
TfscTpEvento TextoParaTpEventoDFe(bool& ok, const QString& codigo, const QString& nomeDFe);
