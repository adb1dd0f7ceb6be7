// Tax-situation codes of the items' tax groups: ICMS CST, Simples Nacional CSOSN, PIS and
// COFINS CST and the origin of the goods, with the NF-e group each code is written in.
#pragma once

#include "fiscal/dfe/fscconversao.h"

enum class TfscCSTIcms {
    cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81,
    cst90, cstPart10, cstPart90, cstRep41, cstVazio, cstICMSOutraUF, cstICMSSN, cstRep60, cst02,
    cst15, cst53, cst61, cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74
};
enum class TfscCSOSNIcms {
    csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400,
    csosn500, csosn900
};
enum class TfscCstPis {
    pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52,
    pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70,
    pis71, pis72, pis73, pis74, pis75, pis98, pis99
};
enum class TfscCstCofins {
    cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52,
    cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70,
    cof71, cof72, cof73, cof74, cof75, cof98, cof99
};
enum class TfscOrigemMercadoria {
    oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70,
    oeReservadoParaUsoFuturo, oeVazio
};

// Writing is many-to-one ("90" for cst90, cstICMSOutraUF and cstPart90); reading is one-to-one
// through the suffixed codes "10part", "90part", "41rep", "60rep" and "91".
QString CSTICMSParaTexto(TfscCSTIcms valor);
TfscCSTIcms TextoParaCSTICMS(bool& ok, const QString& texto);
QString CSTICMSParaIdGrupo(TfscCSTIcms valor);   // "N" + this identifies the ICMS group
QString CSTICMSParaDescricao(TfscCSTIcms valor);

DFE_DECLARA_CONVERSORES(TfscCSOSNIcms, CSOSNIcmsParaTexto, TextoParaCSOSNIcms);
QString CSOSNParaGrupoICMSSN(TfscCSOSNIcms valor); // "ICMSSN" + this names the group
QString CSOSNParaIdGrupo(TfscCSOSNIcms valor);

DFE_DECLARA_CONVERSORES(TfscCstPis, CSTPISParaTexto, TextoParaCSTPIS);
DFE_DECLARA_CONVERSORES(TfscCstCofins, CSTCOFINSParaTexto, TextoParaCSTCOFINS);
DFE_DECLARA_CONVERSORES(TfscOrigemMercadoria, OrigParaTexto, TextoParaOrig);
