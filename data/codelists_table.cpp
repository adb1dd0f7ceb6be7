// The fixed code lists: for each list its fields, where each field sits in an entry, and the
// entries in the order the rows are shown. Entries are kept exactly as typed (trailing blanks,
// dashes and no-break spaces included).
#include "data/codelists_table.h"

namespace codelists {
namespace {

// Card administrators (acquirers)
const FieldSpec kAdmcFields[] = {
    {"ADC_CODIGO", Cut::Integer, 0, 1, 3},
    {"ADC_DESCRICAO", Cut::Text, 100, 5, 0},
};
const char* const kAdmc[] = {
    "001-ADMINISTRADORA DE CARTÕES SICREDI LTDA.", "002-ADMINISTRADORA DE CARTÕES SICREDI LTDA.(FILIAL RS)",
    "003-BANCO AMERICAN EXPRESS S/A - AMEX", "004-BANCO GE - CAPITAL ", "005-BANCO SAFRA S/A ",
    "006-BANCO TOPÁZIO S/A", "007-BANCO TRIANGULO S/A ", "008-BIGCARD ADM. DE CONVENIOS E SERV.",
    "009-BOURBON ADM. DE CARTÕES DE CRÉDITO", "010-CABAL BRASIL LTDA.", "011-CETELEM BRASIL S/A - CFI",
    "012-CIELO S/A", "013-CREDI 21 PARTICIPAÇÕES LTDA.", "014-ECX CARD ADM. E PROCESSADORA DE CARTÕES S/A",
    "015-EMPRESA BRAS. TEC. ADM. CONV. HOM. LTDA. - EMBRATEC", "016-EMPÓRIO CARD LTDA ",
    "017-FREEDDOM E TECNOLOGIA E SERVIÇOS S/A ", "018-FUNCIONAL CARD LTDA.",
    "019-HIPERCARD BANCO MULTIPLO S/A", "020-MAPA ADMIN. CONV. E CARTÕES LTDA.",
    "021-NOVO PAG ADM. E PROC. DE MEIOS ELETRÔNICOS DE PAGTO. LTDA.",
    "022-PERNAMBUCANAS FINANCIADORA S/A CRÉDITO, FIN. E INVEST.", "023-POLICARD SYSTEMS E SERVIÇOS LTDA.",
    "024-PROVAR NEGÓCIOS DE VAREJO LTDA", "025-REDECARD S/A", "026-RENNER ADM. CARTÕES DE CRÉDITO LTDA.",
    "027-RP ADMINISTRAÇÃO DE CONVÊNIOS LTDA.", "028-SANTINVEST S/A CRÉDITO, FINANCIAMENTO E INVESTIMENTOS",
    "029-SODEXHO PASS DO BRASIL SERVIÇOS E COMÉRCIO S/A", "030-SOROCRED MEIOS DE PAGAMENTOS LTDA.",
    "031-TECNOLOGIA BANCÁRIA S/A - TECBAN", "032-TICKET SERVIÇOS S/A", "033-TRIVALE ADMINISTRAÇÃO LTDA.",
    "034-UNICARD BANCO MÚLTIPLO S/A - TRICARD", "999-OUTROS",
};

// Naming schemes of the four product-hierarchy levels (store parameter 313)
const FieldSpec kApegFields[] = {
    {"APG_CODIGO", Cut::Integer, 0, 1, 2},
    {"APG_DESCRICAO", Cut::Text, 120, 4, 0},
};
const char* const kApeg[] = {
    "01-Setor;Linha;Seção;Grupo;Setores;Linhas;Seções;Grupos",
    "02-Setor;Departamento;Categoria;SubCategoria;Setores;Departamentos;Categorias;SubCategorias;",
    "03-Setor;Seção;Grupo;SubGrupo;Setores;Seções;Grupos;SubGrupos;",
};

// Kind of ICMS apportionment
const FieldSpec kApicFields[] = {{"API_CODIGO", Cut::Text, 1, 1, 1}, {"API_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kApic[] = {"1-ICMS NORMAL", "2-ICMS DIFAL", "3-ICMS SUBST"};

// Service mode of a restaurant or delivery sale
const FieldSpec kAtenFields[] = {
    {"ATE_CODIGO", Cut::Integer, 0, 1, 1},
    {"ATE_DESCRICAO", Cut::Text, 30, 3, 0},
};
const char* const kAten[] = {
    "0-VENDA", "1-MESA", "2-CARTÃO", "3-BALCÃO", "4-APARTAMENTO", "5-ENCOMENDA", "6-DELIVERY COMPLETO ",
    "7-DRIVE-THRU", "8-DELIVERY BÁSICO",
};

// Scale export mark of a product (with nutrition information)
const FieldSpec kBalaFields[] = {{"BAL_CODIGO", Cut::Text, 1, 1, 1}, {"BAL_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kBala[] = {"S-SIM", "N-NÃO", "I-I.NUTR"};

// Boleto collection character (short list)
const FieldSpec kCaceFields[] = {{"CAC_CODIGO", Cut::Text, 1, 1, 1}, {"CAC_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kCace[] = {"0-SIMPLES", "1-VINCULADA", "2-CAUCIONADA", "3-DESCONTADA", "5-VENDOR"};

// Who issues the boleto
const FieldSpec kCaebFields[] = {{"CEB_CODIGO", Cut::Text, 1, 1, 1}, {"CEB_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kCaeb[] = {"1-CEDENTE", "2-BANCO", "3-BANCO EMAIL"};

// How the customer came to the store (numeric codes)
const FieldSpec kCanvFields[] = {
    {"CVD_CODIGO", Cut::Integer, 0, 1, 2},
    {"CVD_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kCanv[] = {
    "01-TELEVISÃO", "02-JORNAL", "03-RÁDIO", "04-PANFLETOS", "05-MALA DIRETA", "06-AMIGOS", "07-CLIENTES",
    "08-TELEMARKETING", "09-CALLCENTER", "10-ATENDIMENTO", "11-PREÇO", "12-PROMOÇÕES", "13-CONCORRÊNCIA",
    "14-FAXADA", "15-ENC. JORNAL", "16-ENC. RUA", "17-EMAIL", "18-SITE LOJA", "19-VENDEDOR", "20-OFERTAS",
    "21-GOOGLE", "22-FACEBOOK", "23-INSTAGRAM", "24-LINKEDIN", "25-RECORRENTE", "26-REVISTAS", "27-SMS",
    "28-CORRETOR", "29-WHATSAPP", "30-TELEGRAM", "31-TRÁFEGO PAGO", "32-OLX", "33-INDICAÇÃO",
    "34-ARQUITETO(A)", "35-CONSTRUTORA", "36-ECOMMECE", "99-OUTROS",
};

// Boleto collection character (long list)
const FieldSpec kCatiFields[] = {{"CAT_CODIGO", Cut::Text, 1, 1, 1}, {"CAT_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kCati[] = {
    "0-SIMPLES", "1-VINCULADA", "2-CAUCIONADA", "3-DESCONTADA", "4-VENDOR", "5-DIRETA",
    "6-SIMPLES RAPIDA C/REG", "7-CAUCIONDA RAPIDA C/REG", "8-DIRETA ESPECIAL",
};

// Report engine of boleto printing
const FieldSpec kCbolFields[] = {{"CBO_CODIGO", Cut::Text, 1, 1, 1}, {"CBO_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kCbol[] = {"2-VIRuBoleto Fortes Report", "3-VIRuBoleto Fast Report"};

// NFS-e cancellation reason
const FieldSpec kCcnsFields[] = {{"CCS_CODIGO", Cut::Text, 1, 1, 1}, {"CCS_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kCcns[] = {
    "0-REGULAR", "1-ERRO NA EMISSÃO", "2-SERVIÇO NÃO PRESTADO", "3-DUPLICIDADE DE NOTA", "9-OUTROS",
};

// Therapeutic class of a drug
const FieldSpec kClaTFields[] = {
    {"CLT_CODIGO", Cut::Integer, 0, 1, 2},
    {"CLT_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kClaT[] = {"01-ANTIMICROBIANOS", "02-CONTROLADOS", "99-OUTROS"};

// How the customer came to the store (letter codes)
const FieldSpec kCmvlFields[] = {{"CVL_CODIGO", Cut::Text, 1, 1, 1}, {"CVL_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kCmvl[] = {
    "1-TELEVISÃO", "2-JORNAL", "3-RÁDIO", "4-PANFLETOS", "5-MALA DIRETA", "6-AMIGOS", "7-CLIENTES",
    "8-TELEMARKETING", "9-CALL CENTER", "A-ATENDIMENTO", "B-PREÇO", "C-PROMOÇÕES", "D-CONCORRÊNCIA",
    "E-FAXADA", "F-ENCARTE JORNAL", "G-ENCARTE RUA", "H-EMAIL", "I-SITE LOJA", "J-VENDEDOR", "L-OFERTAS",
    "M-GOOGLE", "N-FACEBOOK", "O-INSTAGRAM", "P-LINKEDIN", "Q-RECORRENTE", "R-REVISTAS", "S-SMS",
    "T-CORRETOR", "U-WHATSAPP", "V-TELEGRAM", "K-TRÁFEGO PAGO", "X-OLX", "Z-INDICAÇÃO", "+-ARQUITETO(A)",
    "--CONSTRUTORA", "0-OUTROS",
};

// Boleto discount mode
const FieldSpec kCoddFields[] = {{"CDS_CODIGO", Cut::Text, 1, 1, 1}, {"CDS_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kCodd[] = {
    "1-VALOR FIXO ATE A DATA", "2-PERC. DESCONTO", "4-POR DIA ANTECIPAÇÃO", "0-SEM DESCONTO",
};

// Vehicle fuel
const FieldSpec kCombFields[] = {
    {"COM_CODIGO", Cut::Integer, 0, 1, 2},
    {"COM_DESCRICAO", Cut::Text, 30, 4, 0},
};
const char* const kComb[] = {
    "01-ALCOOL", "02-GASOLINA", "03-DIESEL", "04-GASOGENEO", "05-GAS METANO", "06-ELFONT IN", "07-ELFONT EX",
    "08-GASOL/GMC", "09-ALCOOL/GMC", "10-DIESEL/GMC", "12-ALCOOL/GASOLINA", "13-ALCOOL/GASOL/GNV",
};

// Vehicle colour
const FieldSpec kCoreFields[] = {
    {"COR_CODIGO", Cut::Integer, 0, 1, 2},
    {"COR_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kCore[] = {
    "01-AMARELO", "02-AZUL", "03-BEGE", "04-BRANCO", "05-CINZA", "06-DOURADA", "07-GRENA", "08-LARANJA",
    "09-MARROM", "10-PRATA", "11-PRETA", "12-ROSA", "13-ROXA", "14-VERDE", "15-VERMELHA", "16-FANTASIA",
};

// PIS/COFINS incidence regime
const FieldSpec kCrtcFields[] = {{"CRT_CODIGO", Cut::Text, 1, 1, 1}, {"CRT_DESCRICAO", Cut::Text, 50, 3, 0}};
const char* const kCrtc[] = {"1-NÃO-CUMULATIVO", "2-CUMULATIVO", "3-NÃO-CUMULATIVO E CUMULATIVO"};

// Tax regime (CRT)
const FieldSpec kCrtiFields[] = {{"CRT_CODIGO", Cut::Text, 1, 1, 1}, {"CRT_DESCRICAO", Cut::Text, 60, 3, 0}};
const char* const kCrti[] = {
    "0-0 - SIMPLES NACIONAL ", "1-1 - SIMPLES NACIONAL EXCESSO DE RECEITA", "2-2 - REGIME NORMAL",
    "3-3 - MEI",
};

// Fiscal document situation of the SPED files
const FieldSpec kCsdoFields[] = {
    {"CSD_CODIGO", Cut::Integer, 0, 1, 1},
    {"CSD_DESCRICAO", Cut::Text, 40, 3, 0},
};
const char* const kCsdo[] = {
    "0-REGULAR", "1-REGULAR EXTEMP.", "2-CANCELADO", "3-CANCEL EXTEMP.", "4-DENEGADO", "5-NUM. INUTILIZADA",
    "6-COMPLEMENTAR", "7-COMPL. EXTEMP.", "8-REGIME ESP/N.ESPEC.",
};

// Nature of the NFS-e taxation
const FieldSpec kCtmuFields[] = {
    {"CTM_CODIGO", Cut::Integer, 0, 1, 2},
    {"CTM_DESCRICAO", Cut::Text, 50, 4, 0},
};
const char* const kCtmu[] = {
    "01-TRIBUTADO NO MUNICIPIO", "02-TRIBUTADO FORA MUNICIPIO", "03-ISENÇÃO", "04-IMUNE",
    "05-SUSP.DECISAO JUDICIAL", "06-SUSP.PROC.ADMINSTRARIVO", "07-NÃO INCIDENCIA",
};

// Financial destination of a movement
const FieldSpec kDcccFields[] = {{"DCC_CODIGO", Cut::Text, 1, 1, 1}, {"DCC_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kDccc[] = {
    "B-BANCO", "C-CAIXA", "T-TESOURARIA/CAIXA", "R-CONTAS A RECEBER/CAIXA", "D-CHEQUE DEVOLVIDO ", "N-NENHUM",
};

// Destination of a purchased item
const FieldSpec kDcomFields[] = {{"DCO_CODIGO", Cut::Text, 1, 1, 1}, {"DCO_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kDcom[] = {"1-ESTOCAR", "2-VENDA"};

// Origin of a receivable document
const FieldSpec kDocoFields[] = {{"DCR_CODIGO", Cut::Text, 1, 1, 1}, {"DCR_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kDoco[] = {"1-VENDAS", "2-O.S.", "3-SISTEMA", "4-ALUGUEL", "5-RENEGOCIACAO", "9-OUTROS"};

// Weekday
const FieldSpec kDSemFields[] = {
    {"DIA_CODIGO", Cut::Integer, 0, 1, 1},
    {"DIA_DESCRICAO", Cut::Text, 20, 3, 0},
};
const char* const kDSem[] = {
    "1-SEGUNDA", "2-TERÇA", "3-QUARTA", "4-QUINTA", "5-SEXTA", "6-SÁBADO", "7-DOMINGO",
};

// Destination of a value
const FieldSpec kDstdFields[] = {{"DTD_CODIGO", Cut::Text, 1, 1, 1}, {"DTD_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kDstd[] = {"B-BANCO", "T-TESOURARIA", "O-OUTROS"};

// CT-e recipient indicator
const FieldSpec kDtctFields[] = {{"DCT_CODIGO", Cut::Text, 1, 1, 1}, {"DCT_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kDtct[] = {"1-COM DESTINATÁRIO", "2-SEM DEST.REDESPACHO", "3-SEM DEST.VÍNCULO"};

// Condition of an asset
const FieldSpec kEbemFields[] = {{"EBP_CODIGO", Cut::Text, 1, 1, 1}, {"EBP_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kEbem[] = {"1-NOVO", "2-BOM", "3-REGULAR", "4-SUCATA"};

// Module of the accounting export
const FieldSpec kEcpmFields[] = {
    {"ECP_MODULO", Cut::Integer, 0, 1, 1},
    {"ECP_DESCRICAO", Cut::Text, 40, 3, 0},
};
const char* const kEcpm[] = {
    "1-MÓDULO FISCAL", "2-MODULO CONTRIBUÍÇÕES", "3-MÓDULO CONTABILIDADE", "4-MÓDULO FOLHA DE PAGAMENTO",
};

// Return codes of the insurance and extended-warranty partner file (Acontece Solutions)
// Only the return codes whose texts we have; any other code shows no text.
const FieldSpec kErroFields[] = {
    {"ERR_CODIGO", Cut::Text, 15, 1, 15},
    {"ERR_DESCRICAO", Cut::Text, 255, 17, 0},
};
const char* const kErro[] = {
    "100000000000001-Arquivo\u00A0fora\u00A0da\u00A0sequência.\u00A0Todo\u00A0conteúdo\u00A0foi\u00A0rejeitado",
    "100000000000013-CNPJ\u00A0inválido.\u00A0Todo\u00A0conteúdo\u00A0foi\u00A0rejeitado",
    "200000000000000-Operação\u00A0efetuada\u00A0com\u00A0sucesso..",
    "200000000000090-Idade\u00A0abaixo\u00A0do\u00A0permitido\u00A0-\u00A0Limite\u00A0de\u00A018\u00A0anos.\u00A0Todo\u00A0conteúdo\u00A0foi\u00A0rejeitado",
    "200000000000099-Ocorreu\u00A0um\u00A0erro\u00A0não\u00A0previsto\u00A0pelo\u00A0sistema.\u00A0Todo\u00A0conteúdo\u00A0foi\u00A0rejeitado",
};

// Fiscal document species with model code
const FieldSpec kEspeFields[] = {
    {"ESP_CODIGO", Cut::Text, 1, 1, 1},
    {"ESP_DESCRICAO", Cut::PaddedText, 6, 3, 0},
    {"ESP_ESPECIFICACAO", Cut::PaddedText, 60, 9, 0},
    {"ESP_IDSPED", Cut::Text, 2, 69, 0},
};
const char* const kEspe[] = {
    "0-CFe   SISTEMA AUTENTICADOR E TRANSMISSOR (SATe-CFe-MFe)           59",
    "1-NF1   NOTA FISCAL(1/1A)                                           01",
    "2-NFe   NOTA FISCAL ELETRONICA (NFe)                                55",
    "3-NF1A  NOTA FISCAL(1A)                                             01",
    "4-NFVC  NOTA FISCAL DE VENDA AO CONSUMIDOR                          02",
    "5-CF    CUPOM FISCAL                                                2D",
    "6-NFS   NOTA FISCAL DE SERVICOS                                     98",
    "7-NFSe  NOTA FISCAL DE SERVICOS ELETRONICA (NFSe)                   99",
    "8-NFPe   NOTA FISCAL DE PRODUTOR                                    04",
    "9-NFCe  NOTA FISCAL DE CONSUMIDOR ELETRÔNICA (NFCe)                 65",
    "A-NFCEE NOTA FISCAL/CONTA DE ENERGIA ELETRICA                       06",
    "B-NFSTR NOTA FISCAL DE SERVICO DE TRANSPORTE                        07",
    "C-CTRC  CONHECIMENTO DE TRANSPORTE RODOVIARIO DE CARGAS             08",
    "D-CTCA  CONHECIMENTO DE TRANSPORTE DE CARGAS AVULSO                 8B",
    "E-CTAC  CONHECIMENTO DE TRANSPORTE AQUAVIARIO DE CARGAS             09",
    "F-CA    CONHECIMENTO AEREO                                          10",
    "G-CTFC  CONHECIMENTO DE TRANSPORTE FERROVIARIO DE CARGAS            11",
    "H-BPR   BILHETE DE PASSAGEM RODOVIARIO                              13",
    "I-BPA   BILHETE DE PASSAGEM AQUAVIARIO                              14",
    "J-BPNB  BILHETE DE PASSAGEM E NOTA DE BAGAGEM                       15",
    "K-NFAe  NOTA FISCAL ELETRONICA (NFAe)                               1A",
    "L-BPF   BILHETE DE PASSAGEM FERROVIARIO                             16",
    "M-NFSC  NOTA FISCAL DE SERVICO DE COMUNICACAO                       21",
    "N-NFSTL NOTA FISCAL DE SERVICO DE TELECOMUNICACAO                   22",
    "O-CTMC  CONHECIMENTO DE TRANSPORTE MULTIMODAL DE CARGAS             26",
    "P-NFTFC NOTA FISCAL DE TRANSPORTE FERROVIARIO DE CARGAS             27",
    "Q-NFCFGCNOTA FISCAL/CONTA DE FORNECIMENTO DE GAS CANALIZADO         28",
    "R-NFCFACNOTA FISCAL/CONTA DE FORNECIMETNO DE AGUA CANALIZADA        29",
    "S-CTe   CONHECIMENTO DE TRANSPOSTE ELETRONICO (CTe)                 57",
    "T-NFA   NOTA FISCAL AVULSA                                          1B",
    "X-DDO   DEMAIS DOCUMENTOS GERADOR CONTRIBUIÇÃO OU CRÉDITO PIS/COFINS00",
    "Z-NF3-e NOTA FISCAL DE ENERGIA ELÉTRICA ELETRÔNICA                  66",
};

// Vehicle species
const FieldSpec kEspvFields[] = {
    {"EPV_CODIGO", Cut::Integer, 0, 1, 1},
    {"EPV_DESCRICAO", Cut::Text, 30, 3, 0},
};
const char* const kEspv[] = {"1-PASSAGEIRO", "2-CARGA", "3-MISTO", "4-CORRIDA", "5-TRAÇÃO", "6-ESPECIAL"};

// Brazilian states (code only)
const FieldSpec kEstaFields[] = {{"EST_CODIGO", Cut::Text, 2, 1, 0}};
const char* const kEsta[] = {
    "AC", "AL", "AM", "AP", "BA", "DF", "CE", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI",
    "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO",
};

// With or without
const FieldSpec kFentFields[] = {{"FEN_CODIGO", Cut::Text, 1, 1, 1}, {"FEN_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kFent[] = {"C-COM", "S-SEM"};

// Purpose of an NF-e
const FieldSpec kFineFields[] = {{"FIN_CODIGO", Cut::Integer, 0, 1, 1}, {"FIN_NOME", Cut::Text, 30, 3, 0}};
const char* const kFine[] = {
    "1-NORMAL", "2-COMPLEMENTAR", "3-AJUSTE", "4-DEVOLUÇÃO/RETORNO", "5-NT. CRÉDITO", "6-NT. DÉBITO",
};

// CT-e freight payment
const FieldSpec kFpCtFields[] = {{"FPC_CODIGO", Cut::Text, 1, 1, 1}, {"FPC_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kFpCt[] = {"1-PAGO", "2-A PAGAR", "9-OUTROS"};

// Kind of gas
const FieldSpec kGanpFields[] = {{"GAN_CODIGO", Cut::Text, 1, 1, 1}, {"GAN_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kGanp[] = {"1-GLP", "2-GÁS COMBUSTIVEL"};

// Serial handshake
const FieldSpec kHandFields[] = {
    {"HAN_CODIGO", Cut::Integer, 0, 1, 2},
    {"HAN_DESCRICAO", Cut::Text, 60, 4, 0},
};
const char* const kHand[] = {"00-Nenhum", "01-XON/XOFF", "02-RTS/CTS", "03-DTR/DSR"};

// Adjustment indicator
const FieldSpec kIapcFields[] = {{"IAP_CODIGO", Cut::Text, 1, 1, 1}, {"IAP_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kIapc[] = {"1-DEDUÇÃO", "2-ACRÉSCIMO"};

// Kind of fixed asset (buildings, installations, machines ...)
const FieldSpec kIBemFields[] = {
    {"IDB_CODIGO", Cut::Integer, 0, 1, 2},
    {"IDB_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kIBem[] = {
    "01-EDIFICACOES DE BENS PROPRIOS", "02-EDIFICACOES DE BENS DE TERCEIROS", "03-INSTALACOES", "04-MAQUINAS",
    "05-EQUIPAMENTOS", "06-VEICULOS", "99-OUTROS",
};

// Origin of the merchandise for ICMS (NF-e)
const FieldSpec kIcmaFields[] = {
    {"ICA_CODIGO", Cut::Integer, 0, 1, 1},
    {"ICA_DESCRICAO", Cut::Text, 100, 3, 0},
};
const char* const kIcma[] = {
    "0-Nacional, exceto as indicadas nos códigos 3 a 5",
    "1-Estrangeira - Importação direta, exceto a indicada no código 6",
    "2-Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7",
    "3-Nacional, mercadoria ou bem com Conteúdo de Importação superior a  40%",
    "4-Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos",
    "5-Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%",
    "6-Estrangeira - Importação direta, sem similar nacional",
    "7-Estrangeira - Adquirida no mercado interno, sem similar nacional",
    "8-Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70% (setenta por cento)",
};

// Asset or component
const FieldSpec kIdtbFields[] = {{"ITB_CODIGO", Cut::Text, 1, 1, 1}, {"ITB_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kIdtb[] = {"1-BEM", "2-COMPONENTE"};

// Own property or property of others
const FieldSpec kIndeFields[] = {{"IDE_CODIGO", Cut::Text, 1, 1, 1}, {"IDE_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kInde[] = {"0-PRÓPRIA", "1-TERCEIROS"};

// Buyer presence indicator of an NF-e
const FieldSpec kIndpFields[] = {{"IDP_CODIGO", Cut::Text, 1, 1, 1}, {"IDP_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kIndp[] = {"0-NÃO", "1-PRESENCIAL", "2-INTERNET", "3-TELEATEND.", "4-ENTREGA", "5-OUTROS"};

// Credit appropriation period of a fixed asset
const FieldSpec kInpbFields[] = {{"INP_CODIGO", Cut::Text, 1, 1, 1}, {"INP_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kInpb[] = {
    "1-INTEGRAL", "2-12 MESES", "3-24 MESES", "4-48 MESES", "5-06 MESES EMBALAGENS BEBIDAS FRIAS", "9-OUTRAS",
};

// Payment means of the card integration
const FieldSpec kIntpFields[] = {
    {"IPR_CODIGO", Cut::Integer, 0, 1, 2},
    {"IPR_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kIntp[] = {
    "09-DINHEIRO", "10-CRÉDITO", "11-CHEQUE", "12-VALE-TICKET ALIMENTAÇÃO", "13-DÉBITO",
};

// Origin of a credit operation
const FieldSpec kIocrFields[] = {
    {"IOC_CODIGO", Cut::Integer, 0, 1, 2},
    {"IOC_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kIocr[] = {"01-OPERACOES PROPRIAS", "02-TRANSF. PJ SUCEDIDA"};

// Origin of a process
const FieldSpec kIodiFields[] = {
    {"IDI_CODIGO", Cut::Integer, 0, 1, 1},
    {"IDI_DESCRICAO", Cut::Text, 40, 3, 0},
};
const char* const kIodi[] = {"0-PROCESSO JUDICIAL", "1-PROCESSO ADMINISTRATIVO", "2-PER/DCOMP", "9-OUTROS"};

// Ownership of a vehicle
const FieldSpec kIveiFields[] = {
    {"IVE_CODIGO", Cut::Integer, 0, 1, 1},
    {"IVE_DESCRICAO", Cut::Text, 40, 3, 0},
};
const char* const kIvei[] = {
    "1-PRÓPRIO", "2-ALIENADO", "3-CONSIGNADO", "4-ALUGADO", "5-CLIENTE", "6-AGREGADO", "7-INDEPENDENTE",
    "9-OUTROS",
};

// Kit mode of a product
const FieldSpec kKitpFields[] = {{"MKP_CODIGO", Cut::Text, 1, 1, 1}, {"MKP_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kKitp[] = {"S-COM ITEM PAI", "1-SEM ITEM PAI ", "N-NÃO"};

// Boleto print layout
const FieldSpec kMbolFields[] = {
    {"MBO_CODIGO", Cut::Integer, 0, 1, 2},
    {"MBO_DESCRICAO", Cut::Text, 60, 4, 0},
};
const char* const kMbol[] = {
    "11-PadraoEnderecoVerso", "31-Padrao-VIRuBoleto", "32-Carnê-VIRuBoleto", "33-Fatura-VIRuBoleto",
    "34-Prazo Entrega-VIRuBoleto",
};

// Transport modal (five modes)
const FieldSpec kMdalFields[] = {{"MDL_CODIGO", Cut::Text, 1, 1, 1}, {"MDL_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kMdal[] = {"1-RODOVIARIO", "2-AEREO", "3-AQUAVIARIO", "4-FERROVIARIO", "5-DUTOVIARIO"};

// Model of a referenced fiscal document
const FieldSpec kMDReFields[] = {{"MDR_CODIGO", Cut::Text, 2, 1, 2}, {"MDR_DESCRICAO", Cut::Text, 10, 4, 0}};
const char* const kMDRe[] = {"55-NFe", "2D-ECF", "01-NF1", "04-NFPe", "65-NFCe", "59-CFe"};

// Household measure of a nutrition label
const FieldSpec kMedcFields[] = {
    {"MDC_CODIGO", Cut::Integer, 0, 1, 2},
    {"MDC_DESCRICAO", Cut::Text, 30, 4, 0},
};
const char* const kMedc[] = {
    "01-COLHER SOPA", "02-COLHER CAFE", "03-COLHER CHA", "04-XICARA", "05-DE XICADA", "06-UNIDADE",
    "07-PACOTE", "08-FATIA", "09-FATIA FINA", "10-PEDACO", "11-FOLHA", "12-PAO", "13-BISCOITO",
    "14-BISNAQUINHA", "15-DISCO", "16-COPO", "17-PORCAO", "18-TABLETE", "19-SACHE", "20-ALMODEGA", "21-BIFE",
    "22-FILE", "23-CONCHA", "24-BALA", "25-PRATO FUNDO", "26-PITADA", "27-LATA",
};

// Reason for ICMS relief on a vehicle sale (13 codes)
const FieldSpec kMicdFields[] = {
    {"MID_CODIGO", Cut::Integer, 0, 1, 2},
    {"MID_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kMicd[] = {
    "01-TAXI", "02-DEFICIENTE FISICO", "03-PRODUTOR AGROP.", "04-FROTISTA", "05-DIPLOMATICO",
    "06-UTIL. E MOTOCICLETAS", "07-SUFRAMA", "08-ORGAOS PUBLICOS", "09-OUTROS", "10-DEFICIENTE CONDUTOR",
    "11-DEFICIENTE NAO CONDUTOR", "12-ORGAO FORMENTO", "13-OLIMPIADA RIO 2016",
};

// Kind of an assistance order
const FieldSpec kModaFields[] = {{"MDA_CODIGO", Cut::Text, 1, 1, 1}, {"MDA_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kModa[] = {
    "P-PEDIDO", "G-GARANTIA", "O-ORDEM SERVIÇOS", "1-1o RETORNO", "2-2o RETORNO", "3-3o RETORNO",
};

// Transport modal (four modes)
const FieldSpec kModcFields[] = {{"MDC_CODIGO", Cut::Text, 1, 1, 1}, {"MDC_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kModc[] = {"1-RODOVIÁRIA", "2-AÉREO", "3-AQUAVIÁRIO", "4-FERROVIÁRIO"};

// Module of a warehouse unit
const FieldSpec kModiFields[] = {
    {"MDI_CODIGO", Cut::Integer, 0, 1, 1},
    {"MDI_DESCRICAO", Cut::Text, 40, 3, 0},
};
const char* const kModi[] = {"1-ALMOXARIFADO/FROTAS", "2-ALMOXARIFADO/PRODUÇÃO", "3-CONTROLE DE UNIDADES"};

// Message model
const FieldSpec kModpFields[] = {{"MDP_CODIGO", Cut::Text, 1, 1, 1}, {"MDP_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kModp[] = {"1-PADRÃO", "2-ANIV.", "9-NENHUM"};

// Fiscal or loose movement
const FieldSpec kMoviFields[] = {{"MOV_CODIGO", Cut::Text, 1, 1, 1}, {"MOV_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kMovi[] = {"F-FISCAL", "A-AVULSO"};

// Reason for ICMS relief on a vehicle sale (9 codes)
const FieldSpec kMtdiFields[] = {
    {"MDI_CODIGO", Cut::Integer, 0, 1, 2},
    {"MDI_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kMtdi[] = {
    "01-TAXI", "02-DEFICIENTE", "03-PRODUTOR", "04-FROTISTA", "05-DIPLOMÁTICO", "06-UTILITÁRIOS",
    "07-SUFRAMA", "08-ORGÃO PÚBLICO", "09-OUTROS NT2011",
};

// Nature of an account (expense, revenue, investment)
const FieldSpec kNatcFields[] = {{"NTC_CODIGO", Cut::Text, 1, 1, 1}, {"NTC_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kNatc[] = {"D-DESPESA", "R-RECEITA", "I-INVESTIMENTOS"};

// Nature of the PIS/COFINS credit base
const FieldSpec kNbccFields[] = {
    {"NBC_CODIGO", Cut::Integer, 0, 1, 2},
    {"NBC_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kNbcc[] = {
    "00-NENHUM", "01-BENS REVENDA", "02-BENS UTILIZADO COMO CONSUMO", "03-SERVIÇO UTILIZADO COMO CONSUMO",
    "04-ENERGIA ELÉTRICA TÉRMICA", "05-ALUGUEL DE PRÉDIO", "06-ALUGUEL DE EQUIPAMENTOS",
    "07-ARMAZENAGEM DE MERCADORIA", "08-CON.ARREDAMENTO MERCANTIL", "09-CREDITO DE DEPRECIACAO",
    "10-CREDITO DE AQUISICAO/CONTRIBUICÃO", "11-CREDITO DE AMORTIZACAO/DEPRECIAÇÃO IMOVEIS",
    "12-DEVOLUÇÃO SUJEITA", "13-OUTRAS OPER. COM DIREITO A CREDITO", "14-TRANSPORTE SUB-CONTRATAÇÃO",
    "15-AT. IMOB. CUSTO INCORRIDO", "16-AT. IMOB. CUSTO ORÇADO", "17-AT. PRES. SERVIÇOS",
    "18-ESTOQUE ABERTURA BENS",
};

// Nature of an account balance
const FieldSpec kNtccFields[] = {{"NCC_CODIGO", Cut::Text, 1, 1, 1}, {"NCC_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kNtcc[] = {"C-CREDORA", "D-DEVEDORA", "N-NENHUMA"};

// Market of an asset acquisition
const FieldSpec kObemFields[] = {{"IOB_CODIGO", Cut::Text, 1, 1, 1}, {"IOB_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kObem[] = {"0-AQUISICAO MERC. INTERNO", "1-AQUISICAO MERC. EXTERNO"};

// Kind of fiscal document of origin
const FieldSpec kOdcfFields[] = {{"ODF_CODIGO", Cut::Text, 1, 1, 1}, {"ODF_DESCRICAO", Cut::Text, 15, 3, 0}};
const char* const kOdcf[] = {"1-NFe", "2-CTe", "3-MDFe", "9-OUTROS"};

// Mobile phone operator
const FieldSpec kOptfFields[] = {{"OPT_CODIGO", Cut::Integer, 0, 1, 1}, {"OPT_NOME", Cut::Text, 25, 3, 0}};
const char* const kOptf[] = {"1-CLARO", "2-NEXTEL", "3-OI", "4-TELEFONICA", "5-TIM", "6-VIVO"};

// Origin of the merchandise (three codes)
const FieldSpec kOrgmFields[] = {
    {"ORG_CODIGO", Cut::Integer, 0, 1, 1},
    {"ORG_DESCRICAO", Cut::Text, 30, 3, 0},
};
const char* const kOrgm[] = {
    "0-NACIONAL", "1-ESTRANGEIRA IMPORTAÇÃO DIRETA", "2-ESTRANGEIRA ADQUIRIDA MERC.INTERNO",
};

// Code page of the POS printer
const FieldSpec kPagcFields[] = {
    {"PAG_CODIGO", Cut::Integer, 0, 2, 2},
    {"PAG_DESCRICAO", Cut::Text, 60, 4, 0},
};
const char* const kPagc[] = {
    "00-pcNone", "01-pc437", "02-pc850", "03-pc852", "04-pc860", "05-pcUTF8", "06-pc1252",
};

// Two-digit codes
const FieldSpec kPardFields[] = {
    {"PAD_CODIGO", Cut::Integer, 0, 1, 2},
    {"PAD_DESCRICAO", Cut::Text, 30, 4, 0},
};
const char* const kPard[] = {
    "00-PARA 00", "12-PARA 12", "13-PARA 13", "14-PARA 14", "23-PARA 23", "34-PARA 34",
};

// Serial parity
const FieldSpec kPariFields[] = {
    {"PAR_CODIGO", Cut::NumberAsText, 20, 1, 2},
    {"PAR_DESCRICAO", Cut::Text, 60, 4, 0},
};
const char* const kPari[] = {"00-None", "01-Odd", "02-Even", "03-Mark", "04-Space"};

// Kind of person
const FieldSpec kPessFields[] = {{"PES_CODIGO", Cut::Text, 1, 1, 1}, {"PES_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kPess[] = {
    "F-FÍSICA", "J-J. CONTRIBUINTE", "L-J. NÃO CONTRIBUNTE", "M-J. ISENTA", "P-PRODUTOR RURAL",
};

// Vehicle paint
const FieldSpec kPintFields[] = {
    {"PIN_CODIGO", Cut::Integer, 0, 1, 1},
    {"PIN_DESCRICAO", Cut::Text, 15, 3, 0},
};
const char* const kPint[] = {"1-SÓLIDA", "2-METÁLICA"};

// Price basis of a valuation
const FieldSpec kPrctFields[] = {{"PCT_CODIGO", Cut::Text, 1, 1, 1}, {"PCT_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kPrct[] = {
    "S-PREÇO MÉDIO", "C-COMPRA FISCAL", "T-TRANSFERÊNCIA", "F-CUSTO FISCAL", "G-CUSTO GERENCIAL",
    "1-TABELA VENDA 1", "2-TABELA VENDA 2", "3-TABELA VENDA 3", "4-TABELA VENDA 4", "5-TABELA VENDA 5",
    "6-TABELA VENDA 6", "7-TABELA VENDA 7", "8-TABELA VENDA 8", "9-TABELA VENDA 9",
};

// Condition of a product
const FieldSpec kProdFields[] = {{"PRO_CODIGO", Cut::Text, 1, 1, 1}, {"PRO_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kProd[] = {"1-NORMAL", "2-AVARIADO", "3-USADO"};

// Term of a payment
const FieldSpec kPrzpFields[] = {{"PRZ_CODIGO", Cut::Text, 1, 1, 1}, {"PRZ_DESCRICAO", Cut::Text, 15, 3, 0}};
const char* const kPrzp[] = {"0-A VISTA", "1-A PRAZO", "2-OUTROS", "3-NENHUM"};

// Unit of quantity of gas
const FieldSpec kQCumFields[] = {{"CUM_CODIGO", Cut::Text, 1, 1, 1}, {"CUM_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kQCum[] = {"0-METRO 3", "1-KILOGRAMA", "2-TONELADA", "3-UNIDADE", "4-LITRO", "5-MMBTU"};

// Turnover class of a product
const FieldSpec kRatiFields[] = {{"RAT_CODIGO", Cut::Text, 1, 1, 1}, {"RAT_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kRati[] = {"A-ALTA", "M-MÉDIA", "B-BAIXA", "F-FORA LINHA", "O-OFERTA"};

// CT-e sender indicator
const FieldSpec kRcteFields[] = {{"RCT_CODIGO", Cut::Text, 1, 1, 1}, {"RCT_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kRcte[] = {"1-COM REMETENTE", "2-SEM REM-REDESPACHO", "3-SEM REM-VÍNCULO"};

// CT-e receiver indicator
const FieldSpec kRectFields[] = {{"RCT_CODIGO", Cut::Text, 1, 1, 1}, {"RCT_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kRect[] = {"1-COM RECEBEDOR", "2-SEM RECEBEDOR"};

// CNAB file layout
const FieldSpec kRemeFields[] = {{"REM_CODIGO", Cut::Text, 1, 1, 1}, {"REM_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kReme[] = {"1-c240", "2-c400"};

// Boleto issuing
const FieldSpec kRemiFields[] = {{"REM_CODIGO", Cut::Text, 1, 1, 1}, {"REM_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kRemi[] = {"1-Banco Emite", "2-Banco Não Re-Emite", "3-Banco Re-Emite", "4-Cliente Emite"};

// Restriction on a vehicle
const FieldSpec kRestFields[] = {
    {"RES_CODIGO", Cut::Integer, 0, 1, 1},
    {"RES_DESCRICAO", Cut::Text, 30, 3, 0},
};
const char* const kRest[] = {
    "0-NÃO HÁ", "1-ALIENAÇÃO", "2-ARRENDAMENTO", "3-RESERVA DE DOMÍNIO", "4-PENHOR DE VEÍCULOS", "9-OUTRAS",
};

// Pickup place
const FieldSpec kRetiFields[] = {
    {"RET_CODIGO", Cut::Integer, 0, 1, 1},
    {"RET_DESCRICAO", Cut::Text, 20, 3, 0},
};
const char* const kReti[] = {"1-CD", "2-LOJA", "3-PORTARIA"};

// Payment mode of a plan
const FieldSpec kRpagFields[] = {{"RPG_CODIGO", Cut::Text, 1, 1, 1}, {"RPG_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kRpag[] = {"1-A VISTA", "2-COM ENTRADA", "3-SEM ENTRADA", "4-VALOR INTEGRAL"};

// Party responsible for a CT-e insurance
const FieldSpec kRpseFields[] = {{"RPS_CODIGO", Cut::Text, 1, 1, 1}, {"RPS_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kRpse[] = {
    "1-REMETENTE", "2-EXPEDIDOR", "3-RECEBEDOR", "4-DESTINATÁRIO", "5-EMITENTE CTE", "6-TOMADOR",
};

// Party responsible for an MDF-e insurance
const FieldSpec kRsegFields[] = {{"RSG_CODIGO", Cut::Text, 1, 1, 1}, {"RSG_DESCRICAO", Cut::Text, 25, 3, 0}};
const char* const kRseg[] = {"1-EMITENTE", "2-CONTRATANTE"};

// Sex
const FieldSpec kSexoFields[] = {{"SEX_CODIGO", Cut::Text, 1, 1, 1}, {"SEX_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kSexo[] = {"F-FEMININO", "M-MASCULINO"};

// Situation of a request
const FieldSpec kSideFields[] = {{"STD_CODIGO", Cut::Text, 1, 1, 1}, {"STD_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kSide[] = {"1-EM ANALISE", "2-APROVADA", "3-REJEITADA", "4-CANCELADA"};

// Situation of a receivable or payable title
const FieldSpec kSitfFields[] = {{"STF_CODIGO", Cut::Text, 1, 1, 1}, {"STF_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kSitf[] = {"A-ABERTO", "C-CANCELAMENTO", "D-DEVOLUÇÃO", "L-LIQUIDAÇÃO", "R-RENEGOCIAÇÃO"};

// Tax situation of the fiscal printer, with its ICMS rate
const FieldSpec kSittFields[] = {
    {"STT_CODIGO", Cut::Text, 1, 1, 1},
    {"STT_DESCRICAO", Cut::PaddedText, 30, 3, 15},
    {"STT_PERC", Cut::CommaRate, 0, 16, 20},
};
const char* const kSitt[] = {
    "1-1-17.00      17,00", "2-2-25.00      25,00", "3-3-07.00      07,00", "4-4-12.00      12,00",
    "5-5-27.00      27,00", "6-6-07.37      07,37", "7-7-05.60      05,60", "8-8-08.80      08,80",
    "9-9-04.00      04,00", "0-0-18.00      18,00", "A-A-05.93      05,93", "B-B-09.32      09,32",
    "C-C-28.00      28,00", "D-D-19.00      19,00", "E-E-20.00      20,00", "F-F-21.00      21,00",
    "G-G-20.50      20,50", "H-H-22.00      22,00", "J-J-19.50      19,50", "L-L-06.22      06,22",
    "M-M-09.78      09,78", "P-P-14.49      14,49", "O-O-07.78      07,78", "Q-Q-22.50      22,50",
    "R-R-23.00      23,00", "I-I-ISENTO     00000", "S-S-SUBST      00000", "N-N-NÃO TRIB.  00000",
};

// Approval situation
const FieldSpec kStapFields[] = {{"STP_CODIGO", Cut::Text, 1, 1, 1}, {"STP_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kStap[] = {
    "1-APROVADA", "2-PENDENTE", "3-CANCELADA", "4-REJEITADA", "5-ANALISAR", "6-FISCALIZAR", "7-REANALISAR",
};

// Situation of a cheque
const FieldSpec kStchFields[] = {{"STC_CODIGO", Cut::Text, 1, 1, 1}, {"STC_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kStch[] = {"A-ABERTO", "B-BAIXADO", "D-DEVOLVIDO"};

// Situation of a development
const FieldSpec kStdeFields[] = {{"SSD_CODIGO", Cut::Text, 1, 1, 1}, {"SSD_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kStde[] = {"1-AGUARDANDO", "2-EM CONSTRUÇÃO", "3-STAND-BY", "4-FINALIZADA"};

// Situation of a customer demand
const FieldSpec kStdmFields[] = {{"SDM_CODIGO", Cut::Text, 1, 1, 1}, {"SDM_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kStdm[] = {
    "1-AGUARDANDO ANÁLISE", "2-AGUARDANDO APROVAÇÃO", "3-REJEITADA", "4-FILA DESENVOLVIMENTO",
    "5-SENDO DESENVOLVIDA", "6-EM HOMOLOGAÇÃO", "9-PRODUÇÃO",
};

// Billing situation of an order
const FieldSpec kStfaFields[] = {{"STF_CODIGO", Cut::Text, 1, 1, 1}, {"STF_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kStfa[] = {
    "1-Aguardando", "2-Liberado Total", "3-Rejeitado", "4-Cancelado", "5-Faturado", "6-Pendente",
    "7-Liberado Parcial",
};

// Approval situation of a payment
const FieldSpec kStfpFields[] = {{"SFP_CODIGO", Cut::Text, 1, 1, 1}, {"SFP_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kStfp[] = {"N-AGUARDANDO", "P-PRE-APROVADO", "A-APROVADO", "E-ESTORNADO"};

// Serial stop bits
const FieldSpec kStopFields[] = {
    {"STO_CODIGO", Cut::Integer, 0, 1, 2},
    {"STO_DESCRICAO", Cut::Text, 60, 4, 0},
};
const char* const kStop[] = {"00-1", "01-1,5", "02-2"};

// Open or settled
const FieldSpec kStpaFields[] = {{"STP_CODIGO", Cut::Text, 1, 1, 1}, {"STP_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kStpa[] = {"A-ABERTO", "L-LIQUIDADO"};

// Interest situation of a debtor balance
const FieldSpec kStsdFields[] = {{"STD_CODIGO", Cut::Text, 1, 1, 1}, {"STD_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kStsd[] = {"N-INCIDIR JUROS", "S-JUROS LIBERADO", "I-INATIVO", "R-RENEGOCIADO"};

// Situation of an NF-e
const FieldSpec kSvnfFields[] = {{"SVN_CODIGO", Cut::Text, 1, 1, 1}, {"SVN_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kSvnf[] = {
    "A-AGUARDANDO", "B-DENEGADA,", "C-AUTORIZADA", "D-CANCELADA", "E-INUTILIZADA", "R-REJEITADA",
};

// Yes or no
const FieldSpec kTablFields[] = {{"TBL_CODIGO", Cut::Text, 1, 1, 1}, {"TBL_DESCRICAO", Cut::Text, 10, 3, 0}};
const char* const kTabl[] = {"S-SIM", "N-NÃO"};

// Sale price tables
const FieldSpec kTabPFields[] = {
    {"TBP_CODIGO", Cut::NumberAsText, 2, 1, 2},
    {"TBP_DESCRICAO", Cut::Text, 30, 4, 0},
};
const char* const kTabP[] = {
    "01-PREÇO 1", "02-PREÇO 2", "03-PREÇO 3", "04-PREÇO 4", "05-PREÇO 5", "06-PREÇO 6", "07-PREÇO 7",
    "08-PREÇO 8", "09-PREÇO 9", "10-PREÇO 10", "11-PREÇO 11", "12-PREÇO 12",
};

// Reason of a stock adjustment
const FieldSpec kTaceFields[] = {{"TAC_CODIGO", Cut::Text, 1, 1, 1}, {"TAC_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTace[] = {
    "1-BALANÇO", "2-ROUBO", "3-OBSOLETO", "4-VENCIDO", "5-DANIFICADO", "6-QUEBRADO", "7-DOADO", "8-DEVOLUÇÃO",
    "9-USO LOJA,", "0-OUTROS",
};

// Kind of a tax adjustment process
const FieldSpec kTapcFields[] = {
    {"TAP_CODIGO", Cut::Integer, 0, 1, 2},
    {"TAP_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kTapc[] = {
    "01-ACAO JUDICIAL", "02-PROCESSO ADMINISTRATIVO", "03-LEGISLACAO TRIBUTARIA", "04-ESPECIFICAMENTE DO RTT",
    "05-OUTRAS SITUACOES", "06-ESTORNO",
};

// POS printer protocol
const FieldSpec kTbimFields[] = {
    {"IMP_CODIGO", Cut::Integer, 0, 1, 2},
    {"IMP_DESCRICAO", Cut::Text, 60, 4, 0},
};
const char* const kTbim[] = {
    "00-ppTexto", "01-ppEscPosEpson", "02-ppEscBematech", "03-ppEscDaruma", "04-ppEscVox", "05-ppEscDiebold",
    "06-ppEscEpsonP2", "07-ppCustomPos", "08-ppEscPosStar", "09-ppEscZJiang", "10-ppEscGPrinter",
};

// Delivery kind of a sale item
const FieldSpec kTbrmFields[] = {
    {"TRM_CODIGO", Cut::Integer, 0, 1, 1},
    {"TRM_DESCRICAO", Cut::Text, 40, 3, 0},
};
const char* const kTbrm[] = {"1-IMEDIATA", "2-RETIRADA", "3-ENTREGA"};

// Adjustments of the PIS/COFINS base
const FieldSpec kTcabccFields[] = {
    {"TCA_CODIGO", Cut::Integer, 0, 1, 2},
    {"TCA_DESCRICAO", Cut::Text, 60, 4, 0},
};
const char* const kTcabcc[] = {
    "01-VENDAS CANCELADAS", "02-DEVOLUÇÕES", "21-ICMS A RECOLHER",
    "41-OUTROS VALORES A EXCLUIR, VINC. D.JUDICIAL ", "42-OUTROS VALORES A EXCLUIR, NÃO VINC. D.JUDICIAL",
};

// Boleto wallet kind
const FieldSpec kTcarFields[] = {
    {"TCA_CODIGO", Cut::Integer, 0, 1, 2},
    {"TCA_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kTcar[] = {"00-Nenhuma", "01-Simples", "02-Registrada", "03-Eletronica"};

// Bank layout of a boleto account
const FieldSpec kTcobFields[] = {
    {"TCO_CODIGO", Cut::Integer, 0, 1, 2},
    {"TCO_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kTcob[] = {
    "00-cobNenhum", "01-cobBancoDoBrasil", "02-cobSantander", "03-cobCaixaEconomica", "04-cobCaixaSicob",
    "05-cobBradesco", "06-cobItau", "07-cobBancoMercantil", "08-cobSicred", "09-cobBancoob", "10-cobBanrisul",
    "11-cobBanestes", "12-cobHSBC", "13-cobBancoDoNordeste", "14-cobBRB", "15-cobBicBanco",
    "16-cobBradescoSICOOB", "17-cobBancoSafra", "18-cobSafraBradesco", "19-cobBancoCECRED",
    "20-cobBancoDaAmazonia", "21-cobBancoDoBrasilSICOOB", "22-cobUniprime", "23-cobUnicredRS", "24-cobBanese",
    "25-cobCrediSIS", "26-cobUnicredES", "27-cobBancoCresolSCRS", "28-cobCitiBank", "29-cobBancoABCBrasil",
    "30-cobDaycoval", "31-cobUniprimeNortePR", "32-cobBancoPine", "33-cobBancoPineBradesco",
    "34-cobUnicredSC", "35-cobBancoAlfa", "36-cobBancoDoBrasilAPI", "37-cobBancoDoBrasilWS",
    "38-cobBancoCresol", "39-cobMoneyPlus", "40-cobBancoC6", "41-cobBancoRendimento", "42-cobBancoInter",
    "43-cobBancoSofisaSantander", "44-cobBS2", "45-cobPenseBankAPI", "46-cobBTGPactual",
    "47-cobBancoOriginal", "48-cobBancoVotorantim", "49-cobBancoPefisa", "50-cobBancoFibra",
    "51-cobBancoSofisaItau", "52-cobBancoIndustrialBrasil", "53-cobBancoAthenaBradesco",
    "54-cobBancoQITechSCD", "55-cobBancoUY3", "56-cobBancoBocomBBM",
};

// Per person or per payment form
const FieldSpec kTcpcFields[] = {{"TCP_CODIGO", Cut::Text, 1, 1, 1}, {"TCP_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTcpc[] = {"P-PESSOA", "F-FORMA PAG."};

// Basis of the ICMS substitution
const FieldSpec kTcstFields[] = {{"TST_CODIGO", Cut::Text, 1, 1, 1}, {"TST_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTcst[] = {"1–AGREGAÇÃO", "2-PAUTA FISCAL", "3-PREÇO TABELADO", "4-ANTECIPADO"};

// Kind of PIS/COFINS credit
const FieldSpec kTctcFields[] = {
    {"TCT_CODIGO", Cut::Integer, 0, 1, 3},
    {"TCT_DESCRICAO", Cut::Text, 60, 5, 0},
};
const char* const kTctc[] = {
    "101-101 - ALIQUOTA BASICA - TRIB. NO MERCADO INTERNO",
    "102-102 - ALIQUOTA DIFERENCIAS - TRIB. NO MERCADO INTERNO",
    "103-103 - ALIQUOTA POR UNID DE PROD - TRIB. NO MERCADO INTERNO",
    "104-104 - ESTOQUE DE ABERTURA - TRIB. NO MERCADO INTERNO",
    "105-105 - AQUIS. DE EMBAL. P/REVENDAS - TRIB. NO MERCADO INTERNO",
    "106-106 - PRESUMIDO DA AGRO-IND - TRIB. NO MERCADO INTERNO",
    "108-108 - IMPORTACAO - TRIB. NO MERCADO INTERNO",
    "109-109 - ATIVIDADE IMOBILIARIA - TRIB. NO MERCADO INTERNO",
    "199-199 - OUTROS - TRIB. NO MERCADO INTERNO", "201-201 - ALIQUOTA BASICA - NAO TRIB. NO MERCADO INTERNO",
    "202-202 - ALIQUOTA DIFERENCIAS - NAO TRIB. NO MERCADO INTERNO",
    "203-203 - ALIQUOTA POR UNID DE PROD - NAO TRIB. NO MERCADO INTERNO",
    "204-204 - ESTOQUE DE ABERTURA - NAO TRIB. NO MERCADO INTERNO",
    "205-205 - AQUIS. DE EMBAL. P/REVENDAS - NAO TRIB. NO MERCADO INTERNO",
    "206-206 - PRESUMIDO DA AGRO-IND - NAO TRIB. NO MERCADO INTERNO",
    "208-208 - IMPORTACAO - NAO TRIB. NO MERCADO INTERNO",
    "209-209 - ATIVIDADE IMOBILIARIA - NAO TRIB. NO MERCADO INTERNO",
    "299-299 - OUTROS - NAO TRIB. NO MERCADO INTERNO", "301-301 - ALIQUOTA BASICA - A REC. DE EXPORTACAO",
    "302-302 - ALIQUOTA DIFERENCIAS - A REC. DE EXPORTACAO",
    "303-303 - ALIQUOTA POR UNID DE PROD - A REC. DE EXPORTACAO",
    "304-304 - ESTOQUE DE ABERTURA - A REC. DE EXPORTACAO",
    "305-305 - AQUIS. DE EMBAL. P/REVENDAS - A REC. DE EXPORTACAO",
    "306-306 - PRESUMIDO DA AGRO-IND - A REC. DE EXPORTACAO", "308-308 - IMPORTACAO - A REC. DE EXPORTACAO",
    "309-309 - ATIVIDADE IMOBILIARIA - A REC. DE EXPORTACAO", "399-399 - OUTROS - A REC. DE EXPORTACAO",
};

// Kind of CT-e
const FieldSpec kTcteFields[] = {{"TCT_CODIGO", Cut::Text, 1, 1, 1}, {"TCT_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTcte[] = {"1-NORMAL", "2-COMPLEMENTAR", "3-ANULAÇÃO", "4-SUBSTITUÍÇÃO"};

// Kind of dependant
const FieldSpec kTdepFields[] = {{"TPD_CODIGO", Cut::Text, 1, 1, 1}, {"TPD_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTdep[] = {"1-FILHO", "2-NETO", "3-BISNETO", "5-MENOR POBRE", "6-P.INVÁLIDA", "9-OUTROS"};

// Kind of document of a movement
const FieldSpec kTdocFields[] = {{"TPD_CODIGO", Cut::Text, 1, 1, 1}, {"TPD_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTdoc[] = {
    "V-VENDA", "R-RECEBIMENTO", "P-PAGAMENTO", "T-TRANSFERENCIA", "D-DEVOLUÇÃO", "O-TROCA", "N-NENHUM",
};

// Carrier kind
const FieldSpec kTemcFields[] = {{"TEC_CODIGO", Cut::Text, 1, 1, 1}, {"TEC_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTemc[] = {"1-TRANSPORTADORA", "2-CARGA PRÓPRIA"};

// Entry or exit (numeric)
const FieldSpec kTentFields[] = {{"TPE_CODIGO", Cut::Text, 1, 1, 1}, {"TPE_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTent[] = {"1-ENTRADA", "2-SAÍDA"};

// Freight modality of an NF-e
const FieldSpec kTfrtFields[] = {{"TFR_CODIGO", Cut::Text, 1, 1, 1}, {"TFR_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTfrt[] = {
    "0-CONTA EMITENTE", "1-CONTA DESTINATÁRIO", "2-CONTA TERCEIRO", "3-PRÓPRIO REMETENTE",
    "4-PRÓPRIO DESTINATÁRIO", "9-SEM FRETE",
};

// Kind of product under assistance
const FieldSpec kTipaFields[] = {{"TPA_CODIGO", Cut::Text, 1, 1, 1}, {"TPA_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTipa[] = {
    "C-CELULARES", "E-ELETROS", "F-ESTOFADOS", "S-ESPUMAS", "M-MOVEIS", "T-TUBULARES", "O-OUTROS",
};

// Kind of purchase entry
const FieldSpec kTipcFields[] = {{"TPC_CODIGO", Cut::Text, 1, 1, 1}, {"TPC_DESCRICAO", Cut::Text, 35, 3, 0}};
const char* const kTipc[] = {
    "1-ENTRADA VINDA FORNECEDOR", "2-DEVOLUÇÃO PARA FORNECEDOR", "3-DEVOLUÇÃO PROVINDA CLIENTE", "4-VPC",
    "5-BONIFICAÇÃO", "6-ENTRADA EM CONSIGNAÇÃO", "7-COMPLEMENTO DE CONSIGNAÇÃO", "8-ENTRADA VINDA OUTRA LOJA",
};

// Credit or debit
const FieldSpec kTipdFields[] = {{"TPD_CODIGO", Cut::Text, 1, 1, 1}, {"TPD_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTipd[] = {"C-CRÉDITO", "D-DÉBITO"};

// Item type of the SPED files
const FieldSpec kTipiFields[] = {{"TPI_CODIGO", Cut::Text, 2, 1, 2}, {"TPI_DESCRICAO", Cut::Text, 40, 4, 0}};
const char* const kTipi[] = {
    "00–MERCADORIA REVENDA", "01-MATERIA-PRIMA", "02-EMBALAGEM", "03-PRODUTO EM PROCESSO",
    "04-PRODUTO ACABADO", "05-SUBPRODUTO", "06-PRODUTO INTERMEDIARIO", "07-MATERIAL USO E CONSUMO",
    "08-ATIVO IMOBILIZADO", "09-SERVIÇOS", "10-OUTROS INSUMOS", "99-OUTRAS",
};

// Vehicle type
const FieldSpec kTipvFields[] = {
    {"TPV_CODIGO", Cut::Integer, 0, 1, 2},
    {"TPV_DESCRICAO", Cut::Text, 30, 4, 0},
};
const char* const kTipv[] = {
    "02-CICLOMOTO", "03-MOTONETA", "04-MOTOCICLO", "05-TRICICLO", "06-AUTOMÓVEL", "07-MICROÔNIBUS",
    "08-ÔNIBUS", "10-REBOQUE", "14-CAMINHÃO", "13-CAMINHONETA", "17-C. TRATOR", "22-ESP/ÔNIBUS",
    "24-CARGA/CAM", "23-MISTO/CAM",
};

// Entry or exit (letters)
const FieldSpec kTmesFields[] = {{"TES_CODIGO", Cut::Text, 1, 1, 1}, {"TES_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTmes[] = {"E-ENTRADA", "S-SAÍDA"};

// Damaged or used
const FieldSpec kTmuaFields[] = {{"TUA_CODIGO", Cut::Text, 1, 1, 1}, {"TUA_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTmua[] = {"A-AVARIADO", "U-USADO"};

// Movement of the fixed-asset ICMS credit (CIAP)
const FieldSpec kTmvcFields[] = {{"TMC_CODIGO", Cut::Text, 3, 1, 2}, {"TMC_DESCRICAO", Cut::Text, 100, 4, 0}};
const char* const kTmvc[] = {
    "SI-SI = Saldo inicial de bens imobilizados", "IM-IM = Imobilização de bem individual",
    "IA-IA = Imobilização em Andamento - Componente",
    "CI-CI = Conclusão de Imobilização em Andamento – Bem Resultante",
    "MC-MC = Imobilização oriunda do Ativo Circulante",
    "BA-BA = Baixa do Saldo de ICMS - Fim do período de apropriação", "AT-AT = Alienação ou Transferência",
    "PE-PE = Perecimento, Extravio ou Deterioração", "OT-OT = Outras Saídas do Imobilizado",
};

// Kind of stock entry
const FieldSpec kTmveFields[] = {{"TME_CODIGO", Cut::Text, 1, 1, 1}, {"TME_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTmve[] = {"1-FISCAL", "2-PRODUÇÃO", "3-ACERTO"};

// Kind of stock exit
const FieldSpec kTmvsFields[] = {{"TME_CODIGO", Cut::Text, 1, 1, 1}, {"TME_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTmvs[] = {"1-FISCAL", "2-PRODUÇÃO", "3-ACERTO", "4-ROUBO", "5-VALIDADE", "9-OUTROS"};

// CT-e service taker
const FieldSpec kTomsFields[] = {{"TMS_CODIGO", Cut::Text, 1, 1, 1}, {"TMS_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kToms[] = {"1-REMETENTE", "2-EXPEDIDOR", "3-RECEBEDOR", "4-DESTINATÁRIO", "9-OUTROS"};

// Payment means of an NF-e
const FieldSpec kTPagFields[] = {
    {"TPG_CODIGO", Cut::Integer, 0, 1, 2},
    {"TPG_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kTPag[] = {
    "01-01 - DINHEIRO", "02-02 - CHEQUE", "03-03 - CARTÃO DE CRÉDITO", "04-04 - CARTÃO DE DÉBITO",
    "05-05 - CRÉDITO LOJA", "10-10 - VALE ALIMENTAÇÃO", "11-11 - VALE REFEIÇÃO", "12-12 - VALE PRESENTE",
    "13-13 - VALE COMBUSTIVEL", "14-14 - DUPLICATA MERCANTIL", "15-15 - BOLETO BANCÁRIO",
    "16-16 - DEPOSITO BANCÁRIO", "17-17 - PAG. PIX INSTANTANEO DINÂMICO",
    "18-18 - TRANSF. BANC/CART. DIGITAL", "19-19 - PROG.FIDEL/CASHBACK/CRED.VIRTUAL",
    "20-20 - PAG. PIX INSTANTANEO ESTÁTICO", "21-21 - CRED. EM LOJA POR DEVOLUÇÃO",
    "22-22 - FALHA DE HARDWARE", "90-90 - SEM PAGAMENTO", "98-98 - REGIME ESPECIAL", "99-99 - OUTROS",
};

// Vehicle body
const FieldSpec kTpcaFields[] = {{"TPC_CODIGO", Cut::Text, 1, 1, 1}, {"TPC_DESCRICAO", Cut::Text, 20, 3, 12}};
const char* const kTpca[] = {
    "1-NENHUMA", "2-ABERTA", "3-FECHADA", "4-GRANELEIRA", "5-PORTACONTAINER", "6-SIDER",
};

// Debit or credit account
const FieldSpec kTpccFields[] = {
    {"TPC_CODIGO", Cut::Integer, 0, 1, 1},
    {"TPC_DESCRICAO", Cut::Text, 20, 3, 0},
};
const char* const kTpcc[] = {"1-DEVEDORA", "2-CREDORA"};

// Expense kind of a cost centre
const FieldSpec kTpceFields[] = {{"TPC_CODIGO", Cut::Text, 1, 1, 1}, {"TPC_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTpce[] = {"S-DESPESA", "N-COMPRA", "O-OUTROS"};

// Price kind of a pharmacy product
const FieldSpec kTpcfFields[] = {
    {"TCF_CODIGO", Cut::Integer, 0, 1, 1},
    {"TCF_DESCRICAO", Cut::Text, 40, 3, 0},
};
const char* const kTpcf[] = {
    "1-PREÇO TABELADO", "2-VALOR AGREGADO", "3-LISTA NEGATIVA", "4-LISTA POSITIVA", "5-LISTA NEUTRA",
};

// Public body
const FieldSpec kTpcgFields[] = {{"TCG_CODIGO", Cut::Text, 1, 1, 1}, {"TCG_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTpcg[] = {"1-UNIÃO", "2-ESTADOS", "3-DST. FEDERAL", "4-MUNICÍPIOS"};

// Retail or wholesale
const FieldSpec kTpcnFields[] = {{"TCN_CODIGO", Cut::Text, 1, 1, 1}, {"TCN_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTpcn[] = {"1-VAREJISTA", "2-ATACADISTA"};

// Discount kind
const FieldSpec kTpdpFields[] = {{"TPD_CODIGO", Cut::Text, 1, 1, 1}, {"TPD_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTpdp[] = {"0-NENHUMA", "1-FIXA", "2-VARIÁVEL"};

// Kind of purchase order
const FieldSpec kTpedFields[] = {{"TPP_CODIGO", Cut::Text, 1, 1, 1}, {"TPP_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTped[] = {
    "0-NORMAL", "1-VPC", "2-MOSTRUÁRIO", "3-BONIFICAÇÃO", "4-CONSIGNAÇÃO", "9-OUTROS",
};

// Kind of supplier
const FieldSpec kTpfoFields[] = {{"TPF_CODIGO", Cut::Text, 1, 1, 1}, {"TPF_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTpfo[] = {"C-CREDOR", "F-FORNECEDOR", "O-OUTROS"};

// Kind of service order
const FieldSpec kTposFields[] = {{"TPO_CODIGO", Cut::Text, 1, 1, 1}, {"TPO_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTpos[] = {"1-O.S.", "2-ORÇAMENTO", "3-GARANTIA"};

// Kind of production item
const FieldSpec kTpprFields[] = {{"TPP_CODIGO", Cut::Text, 1, 1, 1}, {"TPP_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTppr[] = {"M-INSUMO", "P-MATÉRIA PRIMA", "S-SERVIÇO"};

// Commercial or personal
const FieldSpec kTprcFields[] = {{"TRC_CODIGO", Cut::Text, 1, 1, 1}, {"TRC_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTprc[] = {"C-COMERCIAL", "P-PESSOAL"};

// Kind of service-order item
const FieldSpec kTproFields[] = {{"TPR_CODIGO", Cut::Text, 1, 1, 1}, {"TPR_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTpro[] = {"P-PRODUTO", "A-PEÇA", "S-SERVIÇO"};

// Price kind of a sale item
const FieldSpec kTprvFields[] = {{"TPV_CODIGO", Cut::Text, 1, 1, 1}, {"TPV_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTprv[] = {"1-TABELA", "2-PROMOÇÃO", "3-AVARIA", "4-F.LINHA", "5-USADO", "6-ENCARTE"};

// Insurance cover
const FieldSpec kTpSgFields[] = {{"TSG_CODIGO", Cut::Text, 1, 1, 1}, {"TSG_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTpSg[] = {"1-QUEBRA ACIDENTAL", "2-FURTO", "3-TODOS"};

// Kind of union contribution
const FieldSpec kTpsiFields[] = {{"TSI_CODIGO", Cut::Text, 1, 1, 1}, {"TSI_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTpsi[] = {
    "1-EMPREGADOR", "2-PATRONAL", "3-COLONIA PESCADORIA", "4-CONFEDERAÇÃO", "5-FEDERAÇÃO",
};

// MDF-e unit kind
const FieldSpec kTpunFields[] = {{"TUN_CODIGO", Cut::Text, 1, 1, 1}, {"TUN_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kTpun[] = {"1-UNIDADE DE TRANSPORTE", "2-UNIDADE DE CARGA"};

// Transport unit kind
const FieldSpec kTputFields[] = {{"TUT_CODIGO", Cut::Text, 1, 1, 1}, {"TUT_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTput[] = {
    "1-RODO. TRAÇÃO", "2-RODO.REBOQUE", "3-NAVIO", "4-BALSA", "5-AERONAVE", "6-VAGÃO", "7-OUTROS",
};

// Scale barcode kind
const FieldSpec kTpvdFields[] = {{"TPV_CODIGO", Cut::Text, 1, 1, 1}, {"TPV_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTpvd[] = {"1-PESO", "2-UNIDADE", "3-EAN13"};

// Traction or trailer
const FieldSpec kTpveFields[] = {{"TPV_CODIGO", Cut::Text, 1, 1, 1}, {"TPV_DESCRICAO", Cut::Text, 25, 3, 0}};
const char* const kTpve[] = {"1-TRAÇÃO", "2-REBOQUE"};

// Road vehicle body
const FieldSpec kTrodFields[] = {{"TPR_CODIGO", Cut::Text, 1, 1, 1}, {"TPR_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTrod[] = {"1-TRUCK", "2-TOCO", "3-CAVALO MECANICO", "4-VAN", "5-UTILITÁRIO", "6-OUTROS"};

// CT-e service kind
const FieldSpec kTsctFields[] = {{"TSC_CODIGO", Cut::Text, 1, 1, 1}, {"TSC_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTsct[] = {
    "1-NORMAL", "2-SUBCONTRATAÇÃO", "3-REDESPACHO", "4-INTERMEDIARIO", "5-MULTIMODAL", "6-TRANSP. PESSOAS",
    "7-TRANSP. VALORES", "8-EXCESSO BAGAGEM",
};

// Kind of SPED adjustment
const FieldSpec kTspdFields[] = {{"TPS_CODIGO", Cut::Text, 1, 1, 1}, {"TPS_DESCRICAO", Cut::Text, 30, 3, 0}};
const char* const kTspd[] = {"A-AJUSTE NORMAL", "B-ESTORNO", "C-SALDO ANTERIOR", "D-AJUSTE ESPECIAL"};

// Carrier category of the road transport register
const FieldSpec kTtraFields[] = {{"TTR_CODIGO", Cut::Text, 1, 1, 1}, {"TTR_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTtra[] = {"0-NENHUM", "1-ETC", "2-TAC", "3-CTC"};

// Cargo unit kind
const FieldSpec kTucgFields[] = {{"TUC_CODIGO", Cut::Text, 1, 1, 1}, {"TUC_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTucg[] = {"1-CONTAINER", "2-ULD", "3-PALLET", "4-OUTROS"};

// Work shift
const FieldSpec kTurnFields[] = {
    {"TUR_CODIGO", Cut::Integer, 0, 1, 2},
    {"TUR_DESCRICAO", Cut::Text, 40, 4, 0},
};
const char* const kTurn[] = {"01-MANHÃ", "02-TARDE", "03-NOITE", "09-ÚNICO"};

// Kind of sale
const FieldSpec kTvdaFields[] = {{"TPV_CODIGO", Cut::Text, 1, 1, 1}, {"TPV_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTvda[] = {
    "I-INTERNA", "B-BONIF.LOJA", "C-CONSIGNADA", "T-TROCA", "U-DEVOLUCAO", "D-COMODATO", "E-EXTERNA/SITE",
    "L-LOJA", "P-EXTERNA/APP", "R-RETORNO",
};

// Kind of service order by place
const FieldSpec kTvosFields[] = {{"TPO_CODIGO", Cut::Text, 1, 1, 1}, {"TPO_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kTvos[] = {"O-INTERNA", "X-EXTERNA", "G-GARANTIA", "A-LOCAÇÃO", "R-RETORNO"};

// Use of an asset
const FieldSpec kUbemFields[] = {{"IUB_CODIGO", Cut::Text, 1, 1, 1}, {"IUB_DESCRICAO", Cut::Text, 40, 3, 0}};
const char* const kUbem[] = {
    "1-PRODUCAO DE BENS DESTINADOS A VENDA", "2-PRESTACAO DE SERVICOS", "3-LOCACAO A TERCEIROS", "9-OUTROS",
};

// Measure formula of a unit
const FieldSpec kUfmeFields[] = {{"UFM_CODIGO", Cut::Text, 1, 1, 1}, {"UFM_DESCRICAO", Cut::Text, 15, 3, 0}};
const char* const kUfme[] = {
    "1-( X ) UNIDADE", "2-( X * Y * Z) M2", "3-( X * 2 + L) ML", "4-( 0 * X * Y) MT",
};

// Portion unit of a nutrition label
const FieldSpec kUnipFields[] = {
    {"UNP_CODIGO", Cut::Integer, 0, 1, 1},
    {"UNP_DESCRICAO", Cut::Text, 30, 3, 0},
};
const char* const kUnip[] = {"1-GRAMAS", "2-LITROS", "3-UNIDADES"};

// Employment bond
const FieldSpec kVcfuFields[] = {{"VFU_CODIGO", Cut::Text, 1, 1, 1}, {"VFU_DESCRICAO", Cut::Text, 20, 3, 0}};
const char* const kVcfu[] = {"1-EMPREGADO", "2-AUTONOMO", "3-EMPREGADOR"};

const ListSpec kLists[] = {
    {"cdsAdmc", kAdmcFields, kAdmc},
    {"cdsApeg", kApegFields, kApeg},
    {"cdsApic", kApicFields, kApic},
    {"cdsAten", kAtenFields, kAten},
    {"cdsBala", kBalaFields, kBala},
    {"cdsCace", kCaceFields, kCace},
    {"cdsCaeb", kCaebFields, kCaeb},
    {"cdsCanv", kCanvFields, kCanv},
    {"cdsCati", kCatiFields, kCati},
    {"cdsCbol", kCbolFields, kCbol},
    {"cdsCcns", kCcnsFields, kCcns},
    {"cdsClaT", kClaTFields, kClaT},
    {"cdsCmvl", kCmvlFields, kCmvl},
    {"cdsCodd", kCoddFields, kCodd},
    {"cdsComb", kCombFields, kComb},
    {"cdsCore", kCoreFields, kCore},
    {"cdsCrtc", kCrtcFields, kCrtc},
    {"cdsCrti", kCrtiFields, kCrti},
    {"cdsCsdo", kCsdoFields, kCsdo},
    {"cdsCtmu", kCtmuFields, kCtmu},
    {"cdsDccc", kDcccFields, kDccc},
    {"cdsDcom", kDcomFields, kDcom},
    {"cdsDoco", kDocoFields, kDoco},
    {"cdsDSem", kDSemFields, kDSem},
    {"cdsDstd", kDstdFields, kDstd},
    {"cdsDtct", kDtctFields, kDtct},
    {"cdsEbem", kEbemFields, kEbem},
    {"cdsEcpm", kEcpmFields, kEcpm},
    {"cdsErro", kErroFields, kErro},
    {"cdsEspe", kEspeFields, kEspe},
    {"cdsEspv", kEspvFields, kEspv},
    {"cdsEsta", kEstaFields, kEsta},
    {"cdsFent", kFentFields, kFent},
    {"cdsFine", kFineFields, kFine},
    {"cdsFpCt", kFpCtFields, kFpCt},
    {"cdsGanp", kGanpFields, kGanp},
    {"cdsHand", kHandFields, kHand},
    {"cdsIapc", kIapcFields, kIapc},
    {"cdsIBem", kIBemFields, kIBem},
    {"cdsIcma", kIcmaFields, kIcma},
    {"cdsIdtb", kIdtbFields, kIdtb},
    {"cdsInde", kIndeFields, kInde},
    {"cdsIndp", kIndpFields, kIndp},
    {"cdsInpb", kInpbFields, kInpb},
    {"cdsIntp", kIntpFields, kIntp},
    {"cdsIocr", kIocrFields, kIocr},
    {"cdsIodi", kIodiFields, kIodi},
    {"cdsIvei", kIveiFields, kIvei},
    {"cdsKitp", kKitpFields, kKitp},
    {"cdsMbol", kMbolFields, kMbol},
    {"cdsMdal", kMdalFields, kMdal},
    {"cdsMDRe", kMDReFields, kMDRe},
    {"cdsMedc", kMedcFields, kMedc},
    {"cdsMicd", kMicdFields, kMicd},
    {"cdsModa", kModaFields, kModa},
    {"cdsModc", kModcFields, kModc},
    {"cdsModi", kModiFields, kModi},
    {"cdsModp", kModpFields, kModp},
    {"cdsMovi", kMoviFields, kMovi},
    {"cdsMtdi", kMtdiFields, kMtdi},
    {"cdsNatc", kNatcFields, kNatc},
    {"cdsNbcc", kNbccFields, kNbcc},
    {"cdsNtcc", kNtccFields, kNtcc},
    {"cdsObem", kObemFields, kObem},
    {"cdsOdcf", kOdcfFields, kOdcf},
    {"cdsOptf", kOptfFields, kOptf},
    {"cdsOrgm", kOrgmFields, kOrgm},
    {"cdsPagc", kPagcFields, kPagc},
    {"cdsPard", kPardFields, kPard},
    {"cdsPari", kPariFields, kPari},
    {"cdsPess", kPessFields, kPess},
    {"cdsPint", kPintFields, kPint},
    {"cdsPrct", kPrctFields, kPrct},
    {"cdsProd", kProdFields, kProd},
    {"cdsPrzp", kPrzpFields, kPrzp},
    {"cdsQCum", kQCumFields, kQCum},
    {"cdsRati", kRatiFields, kRati},
    {"cdsRcte", kRcteFields, kRcte},
    {"cdsRect", kRectFields, kRect},
    {"cdsReme", kRemeFields, kReme},
    {"cdsRemi", kRemiFields, kRemi},
    {"cdsRest", kRestFields, kRest},
    {"cdsReti", kRetiFields, kReti},
    {"cdsRpag", kRpagFields, kRpag},
    {"cdsRpse", kRpseFields, kRpse},
    {"cdsRseg", kRsegFields, kRseg},
    {"cdsSexo", kSexoFields, kSexo},
    {"cdsSide", kSideFields, kSide},
    {"cdsSitf", kSitfFields, kSitf},
    {"cdsSitt", kSittFields, kSitt},
    {"cdsStap", kStapFields, kStap},
    {"cdsStch", kStchFields, kStch},
    {"cdsStde", kStdeFields, kStde},
    {"cdsStdm", kStdmFields, kStdm},
    {"cdsStfa", kStfaFields, kStfa},
    {"cdsStfp", kStfpFields, kStfp},
    {"cdsStop", kStopFields, kStop},
    {"cdsStpa", kStpaFields, kStpa},
    {"cdsStsd", kStsdFields, kStsd},
    {"cdsSvnf", kSvnfFields, kSvnf},
    {"cdsTabl", kTablFields, kTabl},
    {"cdsTabP", kTabPFields, kTabP},
    {"cdsTace", kTaceFields, kTace},
    {"cdsTapc", kTapcFields, kTapc},
    {"cdsTbim", kTbimFields, kTbim},
    {"cdsTbrm", kTbrmFields, kTbrm},
    {"cdsTcabcc", kTcabccFields, kTcabcc},
    {"cdsTcar", kTcarFields, kTcar},
    {"cdsTcob", kTcobFields, kTcob},
    {"cdsTcpc", kTcpcFields, kTcpc},
    {"cdsTcst", kTcstFields, kTcst},
    {"cdsTctc", kTctcFields, kTctc},
    {"cdsTcte", kTcteFields, kTcte},
    {"cdsTdep", kTdepFields, kTdep},
    {"cdsTdoc", kTdocFields, kTdoc},
    {"cdsTemc", kTemcFields, kTemc},
    {"cdsTent", kTentFields, kTent},
    {"cdsTfrt", kTfrtFields, kTfrt},
    {"cdsTipa", kTipaFields, kTipa},
    {"cdsTipc", kTipcFields, kTipc},
    {"cdsTipd", kTipdFields, kTipd},
    {"cdsTipi", kTipiFields, kTipi},
    {"cdsTipv", kTipvFields, kTipv},
    {"cdsTmes", kTmesFields, kTmes},
    {"cdsTmua", kTmuaFields, kTmua},
    {"cdsTmvc", kTmvcFields, kTmvc},
    {"cdsTmve", kTmveFields, kTmve},
    {"cdsTmvs", kTmvsFields, kTmvs},
    {"cdsToms", kTomsFields, kToms},
    {"cdsTPag", kTPagFields, kTPag},
    {"cdsTpca", kTpcaFields, kTpca},
    {"cdsTpcc", kTpccFields, kTpcc},
    {"cdsTpce", kTpceFields, kTpce},
    {"cdsTpcf", kTpcfFields, kTpcf},
    {"cdsTpcg", kTpcgFields, kTpcg},
    {"cdsTpcn", kTpcnFields, kTpcn},
    {"cdsTpdp", kTpdpFields, kTpdp},
    {"cdsTped", kTpedFields, kTped},
    {"cdsTpfo", kTpfoFields, kTpfo},
    {"cdsTpos", kTposFields, kTpos},
    {"cdsTppr", kTpprFields, kTppr},
    {"cdsTprc", kTprcFields, kTprc},
    {"cdsTpro", kTproFields, kTpro},
    {"cdsTprv", kTprvFields, kTprv},
    {"cdsTpSg", kTpSgFields, kTpSg},
    {"cdsTpsi", kTpsiFields, kTpsi},
    {"cdsTpun", kTpunFields, kTpun},
    {"cdsTput", kTputFields, kTput},
    {"cdsTpvd", kTpvdFields, kTpvd},
    {"cdsTpve", kTpveFields, kTpve},
    {"cdsTrod", kTrodFields, kTrod},
    {"cdsTsct", kTsctFields, kTsct},
    {"cdsTspd", kTspdFields, kTspd},
    {"cdsTtra", kTtraFields, kTtra},
    {"cdsTucg", kTucgFields, kTucg},
    {"cdsTurn", kTurnFields, kTurn},
    {"cdsTvda", kTvdaFields, kTvda},
    {"cdsTvos", kTvosFields, kTvos},
    {"cdsUbem", kUbemFields, kUbem},
    {"cdsUfme", kUfmeFields, kUfme},
    {"cdsUnip", kUnipFields, kUnip},
    {"cdsVcfu", kVcfuFields, kVcfu},
};

}  // namespace

std::span<const ListSpec> codeListSpecs()
{
    return kLists;
}

}  // namespace codelists
