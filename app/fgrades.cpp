#include "app/fgrades.h"

using namespace Qt::StringLiterals;

TfGrades::TfGrades(Dataset& cdsGrad, QWidget* parent)
    : JanelaEscolha(cdsGrad, u"Dazuziv Ezirozired - Grades "_s,
                    {{u"PRG_CODIGO"_s, u"Código"_s}, {u"TAM_CODIGO"_s, u"Tam"_s}, {u"COR_DESCRICAO"_s, u"Cor"_s}}, parent)
{
    setObjectName(u"fGrades"_s);
}

TfGradesEstoque::TfGradesEstoque(Dataset& cdsInfoEstg, QWidget* parent)
    : JanelaEscolha(cdsInfoEstg, u"Dazuziv Ezirozired - Grade com Estoque"_s,
                    {{u"LOJ_CODIGO"_s, u"Loja"_s}, {u"PRG_CODIGO"_s, u"Código"_s}, {u"TAM_CODIGO"_s, u"Tam"_s},
                     {u"COR_DESCRICAO"_s, u"Cor"_s}, {u"ESG_ATUAL"_s, u"Est.Físico"_s}, {u"ESG_APOIO"_s, u"Est.Fisco"_s}},
                    parent)
{
    setObjectName(u"fGradesEstoque"_s);
    vaiAoPrimeiro = true;
}
