#include "fiscal/adjustments/ajustesfiscais.h"

#include "app/fatalhos.h"
#include "app/formopener.h"
#include "data/modules/dma.h"
#include "data/dataset/dataset.h"
#include "core/currency.h"
#include "data/modules/loginsession.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QColor kAzulClaro(223, 239, 255);
const QColor kVerdeCinza(186, 220, 220);

// The logged user's store, as the login record holds it.
QVariant lojaDoUsuario(const LoginSession& s)
{
    const QVariant loja = s.user.value(u"LOJ_CODIGO"_s);
    return loja.isNull() ? QVariant(s.loja) : loja;
}

// What the windows of the contributions file share: the texts of their modes and keys, the
// grey-green grid and the search's store refusal.
JanelaAjuste contribuicoes(const QString& classe, const QString& titulo, const QString& stem)
{
    JanelaAjuste j;
    j.classe = classe;
    j.titulo = titulo;
    j.stem = stem;
    j.rodape = u"[ Ins-Novo | Del-Excluir] [ Pesquisas: F11-Pesquisas | F12-Número ]"_s;
    j.inclusao = u"Inclusão"_s;
    j.alteracao = u"Alteração"_s;
    j.visualizacao = u"VISUALIZAÇÃO"_s;
    j.corGrade = kVerdeCinza;
    j.lojaNaoCadastrada = u"LOJA não cadastrada!!!"_s;
    return j;
}

QList<JanelaAjuste> monta()
{
    QList<JanelaAjuste> janelas;
    {
        JanelaAjuste j;
        j.classe = u"TfAjslApurIPI"_s;
        j.titulo = u"Dazuziv Ezirozired - Ajustes dos Saldos da Apuração do IPI"_s;
        j.stem = u"Ajip"_s;
        j.paginaDetalhe = u"[ Detalhamento ]"_s;
        j.paginaPesquisa = u"[ F11 - Pesquisas ]"_s;
        j.inclusao = u"INCLUSÃO"_s;
        j.alteracao = u"ALTERAÇÃO"_s;
        j.visualizacao = u"VISUALIZAÇÃO"_s;
        j.tipoAtalhos = u"AJS"_s;
        j.verificaObrigatorios = true;
        j.pergunta = u"Lança mais uma ajuste ?"_s;
        j.naoLocalizado = u"Número do Ajuste não localizado!!!"_s;
        j.numeroEstrito = true;
        j.corGrade = kAzulClaro;
        j.periodoDataServidor = true;
        j.pesquisaSelect = u"SELECT AJS.AJS_NUMERO, AJS.AJS_DATA, AJS.TCA_CODIGO, AJS.AJS_VALOR, TCA.TCA_DESCRICAO, "
                           u"LOJ.LOJ_NOMEABR, AJS.LOJ_CODIGO, AJS.AJS_TIPO FROM AJ_SL_APURIPI AJS "
                           u"INNER JOIN TC_AJ_APURIPI TCA ON TCA.TCA_CODIGO = AJS.TCA_CODIGO "
                           u"INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = AJS.LOJ_CODIGO"_s;
        j.colunaData = u"AJS.AJS_DATA"_s;
        j.colunaLoja = u"AJS.LOJ_CODIGO"_s;
        j.lojaNaoCadastrada = u"LOJA não cadastrada!!!"_s;
        j.colunasResultado = {{u"LOJ_CODIGO"_s, u"Código"_s}, {u"LOJ_NOMEABR"_s, u"Loja"_s}, {u"AJS_DATA"_s, u"Data"_s},
                              {u"AJS_TIPO"_s, u"Tipo"_s},       {u"AJS_VALOR"_s, u"Valor"_s},   {u"TCA_CODIGO"_s, u"Código"_s},
                              {u"TCA_DESCRICAO"_s, u"Descrição"_s}};
        j.campoGravaComEnter = u"AJS_DESCRICAO"_s;
        // The preset code goes through the code's rule: without a code 99 in the table the
        // defaults stop there, with the rule's message.
        j.padroes = [](Dataset& ds, const LoginSession&, const QDate& hoje) {
            ds.fieldByName(u"AJS_DATA"_s).setValue(hoje);
            ds.fieldByName(u"AJS_TIPO"_s).setValue(u"C"_s);
            ds.fieldByName(u"OPE_CODIGO"_s).setValue(u"A"_s);
            ds.fieldByName(u"TCA_CODIGO"_s).setValue(99);
            ds.fieldByName(u"AJS_IND_DOC"_s).setValue(9);
        };
        janelas.append(j);
    }
    {
        JanelaAjuste j = contribuicoes(u"TfAjslApurPis_Cofins"_s,
                                       u"Dazuziv Ezirozired - ADazuziv Ezirozired - Ajustes Contribuição do PIS-COFINS-Previdenciária"_s, u"Ajpc"_s);
        j.paginaDetalhe = u"Detalhamento"_s;
        j.paginaPesquisa = u"F11 - Pesquisas"_s;
        j.visualizacaoAoDesfazer = u"VISUALIZAÇÃ0"_s;  // with a zero, as the window always showed it
        j.pergunta = u"Adiciona mais um ajuste ?"_s;
        j.naoLocalizado = u"Número do Ajuste não localizado!!!"_s;
        j.pesquisaSelect = u"SELECT AJS.AJS_NUMERO, AJS.AJS_DATA, AJS.AJS_VL_AJ, LOJ.LOJ_NOMEABR, AJS.AJS_DESCR_AJ "
                           u"FROM AJ_SL_APURPIS_COFINS AJS INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = AJS.LOJ_CODIGO"_s;
        j.colunaData = u"AJS.AJS_DATA"_s;
        j.colunaLoja = u"AJS.LOJ_CODIGO"_s;
        j.colunasResultado = {{u"LOJ_NOMEABR"_s, u"Loja"_s}, {u"AJS_DATA"_s, u"Data"_s}, {u"AJS_VL_AJ"_s, u"Valor"_s},
                              {u"AJS_DESCR_AJ"_s, u"Descrição resumida do ajuste"_s}};
        j.campoGravaComEnter = u"AJS_INFO_COMPL"_s;
        j.padroes = [](Dataset& ds, const LoginSession& s, const QDate& hoje) {
            ds.fieldByName(u"AJS_DATA"_s).setValue(hoje);
            ds.fieldByName(u"AJS_IND_AJ"_s).setValue(u"2"_s);
            ds.fieldByName(u"AJS_COD_AJU"_s).setValue(5);
            ds.fieldByName(u"AJS_DESTINO"_s).setValue(u"T"_s);
            ds.fieldByName(u"LOJ_CODIGO"_s).setValue(lojaDoUsuario(s));
        };
        janelas.append(j);
    }
    {
        JanelaAjuste j = contribuicoes(u"TfControleSaldoCredPisCofins"_s,
                                       u"Dazuziv Ezirozired - CONTROLE DE SALDOS DE CRÉDITOS E RETENCÕES PERÍODO ANTERIOR - PIS-COFINS"_s, u"Cspc"_s);
        j.paginaDetalhe = u"[ DETALHAMENTO ]"_s;
        j.paginaPesquisa = u"[ F11 - PESQUISAS ]"_s;
        j.textoInicial = u"Visualização"_s;
        j.pergunta = u"Adiciona mais um crédito ?"_s;
        j.naoLocalizado = u"Número do Ajuste não localizado!!!"_s;
        j.pesquisaSelect = u"SELECT CSA.CSA_NUMERO, CSA.CSA_DATA, CSA.CSA_VL_CRED_APU, LOJ.LOJ_NOMEABR, CSA.CSA_PER_APU_CRED "
                           u"FROM CRED_SLD_ANT_PIS_COFINS CSA INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = CSA.LOJ_CODIGO"_s;
        j.colunaData = u"CSA.CSA_DATA"_s;
        j.colunaLoja = u"CSA.LOJ_CODIGO"_s;
        j.colunasResultado = {{u"LOJ_NOMEABR"_s, u"Loja"_s}, {u"CSA_DATA"_s, u"Data"_s},
                              {u"CSA_PER_APU_CRED"_s, u"Período Apuração"_s}, {u"CSA_VL_CRED_APU"_s, u"Valor"_s}};
        j.campoGravaComEnter = u"CSA_VL_CRED_DESC_ANT"_s;
        j.padroes = [](Dataset& ds, const LoginSession& s, const QDate& hoje) {
            ds.fieldByName(u"CSA_DATA"_s).setValue(hoje);
            ds.fieldByName(u"CSA_ORIG_CRED"_s).setValue(1);
            ds.fieldByName(u"CSA_COD_CRED"_s).setValue(101);
            ds.fieldByName(u"CSA_DESTINO"_s).setValue(u"T"_s);
            ds.fieldByName(u"LOJ_CODIGO"_s).setValue(lojaDoUsuario(s));
            ds.fieldByName(u"CSA_TIPO"_s).setValue(u"1"_s);
        };
        janelas.append(j);
    }
    {
        JanelaAjuste j = contribuicoes(u"TfCredPresumidoEstoqueAbertura"_s,
                                       u"Dazuziv Ezirozired- Crédito Presumido Sobre Estoque de Abertura "_s, u"Cpse"_s);
        j.paginaDetalhe = u"[ DETALHAMENTO ]"_s;
        j.paginaPesquisa = u"[ F11 - PESQUISAS ]"_s;
        j.textoInicial = u"Visualização"_s;
        j.pergunta = u"Adiciona mais um crédito ?"_s;
        j.naoLocalizado = u"Número do Crédito não localizado!!!"_s;
        j.pesquisaSelect = u"SELECT CSE.CSE_NUMERO, CSE.CSE_DATA, CSE.LOJ_CODIGO, CSE.CSE_VL_TOT_EST, CSE.CSE_EST_IMP, "
                           u"CSE.CSE_VL_BC_EST, CSE.CSE_VL_BC_MEN_EST, CSE.PIS_CODIGO, CSE.CSE_VL_CRED_PIS, CSE.COF_CODIGO, "
                           u"CSE.CSE_VL_CRED_COFINS, LOJ.LOJ_NOMEABR FROM CRED_SOBRE_EST_ABERTURA CSE "
                           u"INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = CSE.LOJ_CODIGO"_s;
        j.colunaData = u"CSE.CSE_DATA"_s;
        j.colunaLoja = u"CSE.LOJ_CODIGO"_s;
        j.colunasResultado = {{u"CSE_NUMERO"_s, u"Número"_s},         {u"CSE_DATA"_s, u"Data"_s},
                              {u"LOJ_NOMEABR"_s, u"Loja"_s},          {u"CSE_VL_TOT_EST"_s, u"Vlr Total Estoque"_s},
                              {u"CSE_EST_IMP"_s, u"Vlr Parcela Estoque"_s}, {u"CSE_VL_BC_EST"_s, u"Vlr Bc Estoque"_s},
                              {u"CSE_VL_BC_MEN_EST"_s, u"Vlr Bc Mensal Est"_s}, {u"PIS_CODIGO"_s, u"Cst Pis"_s},
                              {u"CSE_VL_CRED_PIS"_s, u"Vlr Créd. Pis"_s}, {u"COF_CODIGO"_s, u"Cst Cofins"_s},
                              {u"CSE_VL_CRED_COFINS"_s, u"Vlr Créd. Cofins"_s}};
        j.campoGravaComEnter = u"PCC_CODIGODEV"_s;
        j.padroes = [](Dataset& ds, const LoginSession& s, const QDate& hoje) {
            ds.fieldByName(u"CSE_DATA"_s).setValue(hoje);
            for (const char16_t* campo :
                 {u"CSE_VL_BC_EST", u"CSE_EST_IMP", u"CSE_VL_BC_MEN_EST", u"CSE_VL_CRED_PIS", u"CSE_VL_CRED_COFINS"})
                ds.fieldByName(QString::fromUtf16(campo)).setValue(QVariant::fromValue(Currency()));
            ds.fieldByName(u"PIS_CODIGO"_s).setValue(50);
            ds.fieldByName(u"COF_CODIGO"_s).setValue(50);
            ds.fieldByName(u"LOJ_CODIGO"_s).setValue(lojaDoUsuario(s));
        };
        janelas.append(j);
    }
    return janelas;
}

}  // namespace

const QList<JanelaAjuste>& janelasAjuste()
{
    static const QList<JanelaAjuste> janelas = monta();
    return janelas;
}

const JanelaAjuste& janelaAjuste(const QString& classe)
{
    for (const JanelaAjuste& j : janelasAjuste()) {
        if (j.classe == classe)
            return j;
    }
    throw std::out_of_range("janela de ajuste desconhecida: " + classe.toStdString());
}

void registraAjustesFiscais(FormRegistry& registro, std::function<SqlConnection&()> con,
                            std::function<RegistrosDeclarados&()> registros)
{
    for (const JanelaAjuste& j : janelasAjuste()) {
        const QString classe = j.classe;
        registro.add(classe, [con, registros, classe] {
            auto* w = new TfJanelaAjuste(janelaAjuste(classe), registros(), con());
            w->setAbreAtalhos([](const QString& tipo) {
                if (Tdma::exists())
                    dma().sTipo = tipo;
                AbreFormPerfil([] { return new TfAtalhos; }, u"USU_PERFIS"_s, QString(), 86);
            });
            return w;
        });
    }
}
