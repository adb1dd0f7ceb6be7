#include "fiscal/adjustments/ajustesfiscais.h"

#include "app/fatalhos.h"
#include "app/fmodelo.h"
#include "app/formopener.h"
#include "data/modules/dmp.h"
#include "fiscal/adjustments/facobertamentos.h"
#include "ui/search/fpesquisas3.h"
#include "data/modules/dma.h"
#include "data/dataset/dataset.h"
#include "core/currency.h"
#include "core/dialogs.h"
#include "data/modules/loginsession.h"
#include "data/modules/registrosdeclarados.h"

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

// The search window of a kind: products by their text code, the others by number.
std::optional<QString> pesquisaDoTipo(const QString& kind)
{
    if (kind != u"Produtos"_s) {
        const std::optional<qint64> codigo = PesquisaCodigoGenerica(kind);
        return codigo ? std::optional<QString>(QString::number(*codigo)) : std::nullopt;
    }
    dmp().sTabela = kind;
    QString codigo;
    if (!TfPesquisas3::Pesquisa(codigo))
        return std::nullopt;
    return codigo;
}

QList<JanelaAjuste> monta()
{
    QList<JanelaAjuste> janelas;
    {
        JanelaAjuste j;
        j.classe = u"TfAjslApuricms"_s;
        j.titulo = u"Dazuziv Ezirozired - Ajuste/Benefício/Incentivo da Apuração do ICMS  - E111/E200"_s;
        j.stem = u"Ajsl"_s;
        j.paginaDetalhe = u"Dados do Ajuste"_s;
        j.paginaPesquisa = u"[ F11 - Pesquisas ]"_s;
        j.inclusao = u"Inclusão"_s;
        j.alteracao = u"Alteração"_s;
        j.visualizacao = u"Visualização"_s;
        j.tipoAtalhos = u"AJS"_s;
        j.verificaObrigatorios = true;
        j.pergunta = u"Lança os Documentos agora ?"_s;
        j.naoLocalizado = u"Número do Ajuste não localizado!!!"_s;
        j.numeroEstrito = true;
        j.corGrade = kAzulClaro;
        j.periodoDataServidor = true;
        j.pesquisaSelect = u"SELECT AJS.AJS_NUMERO, AJS.AJS_DATA, AJS.AJS_UF, AJS.TCA_CODIGO, AJS.AJS_VALOR, "
                           u"TCA.TCA_DESCRICAO, LOJ.LOJ_NOMEABR, AJS.LOJ_CODIGO, AJS.AJS_TIPO FROM AJ_SL_APURICMS AJS "
                           u"INNER JOIN TC_AJ_APURICMS TCA ON TCA.TCA_CODIGO = AJS.TCA_CODIGO "
                           u"INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = AJS.LOJ_CODIGO"_s;
        j.colunaData = u"AJS.AJS_DATA"_s;
        j.colunaLoja = u"AJS.LOJ_CODIGO"_s;
        j.lojaNaoCadastrada = u"LOJA não cadastrada!"_s;
        j.colunasResultado = {{u"LOJ_CODIGO"_s, u"Código"_s}, {u"LOJ_NOMEABR"_s, u"Loja"_s},  {u"AJS_UF"_s, u"UF"_s},
                              {u"AJS_DATA"_s, u"Data"_s},       {u"AJS_TIPO"_s, u"Tipo"_s},     {u"AJS_VALOR"_s, u"Valor"_s},
                              {u"TCA_CODIGO"_s, u"Código"_s},   {u"TCA_DESCRICAO"_s, u"Descrição"_s}};
        j.campoGravaComEnter = u"AJS_DESCR_COMPL"_s;
        j.focoAoIncluir = u"LOJ_CODIGO"_s;
        // The new adjustment takes the store that is current in the shared store list.
        j.padroes = [](Dataset& ds, const LoginSession&, const QDate& hoje, RegistrosDeclarados& r) {
            ds.fieldByName(u"AJS_DATA"_s).setValue(hoje);
            Dataset& lojas = r.lista(u"cdsLoja"_s);
            if (lojas.active() && lojas.hasCurrent()) {
                ds.fieldByName(u"AJS_UF"_s).setValue(lojas.fieldByName(u"LOJ_UF"_s).value());
                ds.fieldByName(u"LOJ_CODIGO"_s).setValue(lojas.fieldByName(u"LOJ_CODIGO"_s).value());
            }
            ds.fieldByName(u"AJS_TIPO"_s).setValue(u"C"_s);
            ds.fieldByName(u"OPE_CODIGO"_s).setValue(u"A"_s);
            ds.fieldByName(u"AJS_APURACAO"_s).setValue(u"1"_s);
        };
        DetalheAjuste d;
        d.stem = u"AIdf"_s;
        d.pagina.estadoCriacao = u"Visualização"_s;
        d.pagina.estadoDepois = u"Visualização"_s;
        d.pagina.perguntaNova = u"Lança mais um documento ?"_s;
        d.pagina.primeiroCampo = u"CLI_CODIGO"_s;
        d.pagina.ultimoCampo = u"PRO_DESCRICAO"_s;
        d.pagina.alterarExigeLinha = true;
        d.pagina.segundaPerguntaExcluir = u"Confirma?"_s;
        d.pagina.textosBotoes = {u"&Adicionar"_s, u"Alte&rar"_s, u"&Excluir"_s, u"&Desfazer"_s, u"&Gravar"_s};
        d.pagina.corGrade = kAzulClaro;
        d.pagina.colunasGrade = {{u"IDF_DTDOC"_s, u"Data"_s},  {u"IDF_NUMDOC"_s, u"Núm. Doc."_s},
                                 {u"CLI_CODIGO"_s, u"Código"_s}, {u"CLI_NOME"_s, u"Cliente"_s},
                                 {u"PRO_CODIGO"_s, u"Código"_s}, {u"PRO_DESCRICAO"_s, u"Descrição"_s},
                                 {u"IDF_VALOR"_s, u"Valor"_s}};
        d.aoIncluir = [](Dataset& doc, Dataset& ajuste) {
            doc.fieldByName(u"AJS_NUMERO"_s).setValue(ajuste.fieldByName(u"AJS_NUMERO"_s).value());
            doc.fieldByName(u"IDF_ESPECIE"_s).setValue(u"2"_s);
            doc.fieldByName(u"IDF_SERIE"_s).setValue(u"1"_s);
        };
        d.podeGravar = [](Dataset& doc) {
            if (doc.fieldByName(u"IDF_VALOR"_s).asCurrency() > Currency())
                return true;
            MostraMensagem(u"Valor Inválido!"_s);
            return false;
        };
        j.detalhe = d;
        janelas.append(j);
    }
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
        j.padroes = [](Dataset& ds, const LoginSession&, const QDate& hoje, RegistrosDeclarados&) {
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
        j.padroes = [](Dataset& ds, const LoginSession& s, const QDate& hoje, RegistrosDeclarados&) {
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
        j.padroes = [](Dataset& ds, const LoginSession& s, const QDate& hoje, RegistrosDeclarados&) {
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
        j.padroes = [](Dataset& ds, const LoginSession& s, const QDate& hoje, RegistrosDeclarados&) {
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
    {
        JanelaAjuste j;
        j.classe = u"TfAcobertamentos"_s;
        j.modulo = u"dmbp"_s;
        j.titulo = u"Dazuziv Ezirozired - Acobertamentos de Documentos Fiscais"_s;
        j.stem = u"Acob"_s;
        j.camposNoCabecalho = true;
        j.paginaPesquisa = u"F11 - Pesquisas"_s;
        j.textosBotoes = {u"Adici&onar"_s, u"Al&terar"_s, QString(), u"Des&fazer"_s, u"Gra&var"_s};
        j.inclusao = u"Inclusão"_s;
        j.alteracao = u"Alteração"_s;
        j.visualizacao = u"Cabeçalho"_s;
        j.tipoAtalhos = u"AC"_s;
        j.verificaObrigatorios = true;
        j.pergunta = u"Lança mais itens agora ? "_s;
        j.perguntaSempre = true;
        j.naoLocalizado = u"NÚMERO Não Localizado!!!"_s;
        j.corGrade = kAzulClaro;
        // A covering without a supplier is never listed: the search needs the supplier's row.
        j.pesquisaSelect = u"SELECT S.SIT_DESCRICAO, LOJ.LOJ_NOMEABR, ACO.ACO_NUMERO, ACO.ACO_DATA, ACO.CRE_CODIGO, "
                           u"CRE.CRE_NOME FROM ACOBERTAMENTOS ACO "
                           u"INNER JOIN SITUACAO S ON S.SIT_CODIGO = ACO.SIT_CODIGO "
                           u"INNER JOIN CREDORES CRE ON CRE.CRE_CODIGO = ACO.CRE_CODIGO "
                           u"INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = ACO.LOJ_CODIGO"_s;
        j.colunaData = u"ACO.ACO_DATA"_s;
        j.ordenaPesquisa = false;
        j.rotulosPeriodo = {u"Data Inicial"_s, u"Data Final"_s};
        j.pesquisaVazia = u"Nenhum registro a ser listado!!!"_s;
        j.filtro = FiltroPesquisa{u"ACO.CRE_CODIGO"_s, u"Informe ( o código do cliente )"_s,
                                  u"SELECT CRE_NOME FROM CREDORES WHERE CRE_CODIGO = :CODIGO"_s,
                                  u"FORNECEDOR não cadastrado!!!"_s, u"Cred"_s, u"Pesquisa ( fornecedor )"_s};
        j.colunasResultado = {{u"SIT_DESCRICAO"_s, u"Situação"_s}, {u"ACO_NUMERO"_s, u"Número"_s},
                              {u"ACO_DATA"_s, u"Data"_s},          {u"LOJ_NOMEABR"_s, u"Loja"_s},
                              {u"CRE_CODIGO"_s, u"Código"_s},      {u"CRE_NOME"_s, u"Fornecedor"_s}};
        j.corLinha = [](const Dataset& ds, int linha) {
            const Field* f = ds.findField(u"SIT_DESCRICAO"_s);
            const QString situacao = f ? ds.valueAt(linha, f->index()).toString().trimmed() : QString();
            if (situacao == u"PENDENTE"_s)
                return QColor(Qt::darkGreen);
            if (situacao == u"BAIXADA"_s)
                return QColor(Qt::blue);
            if (situacao == u"CANCELADA"_s)
                return QColor(Qt::red);
            return QColor();
        };
        j.campoGravaComEnter = u"ACO_CHAVE"_s;
        j.focoAoIncluir = u"LOJ_CODIGO"_s;
        j.padroes = [](Dataset& ds, const LoginSession& s, const QDate& hoje, RegistrosDeclarados&) {
            ds.fieldByName(u"SIT_CODIGO"_s).setValue(1);
            ds.fieldByName(u"LOJ_CODIGO"_s).setValue(lojaDoUsuario(s));
            ds.fieldByName(u"ACO_DATA"_s).setValue(hoje);
            ds.fieldByName(u"ACO_ESPECIE"_s).setValue(u"2"_s);
            ds.fieldByName(u"ACO_IND_EMIT"_s).setValue(u"1"_s);
            ds.fieldByName(u"ACO_SERIE"_s).setValue(u"1"_s);
        };
        DetalheAjuste d;
        d.stem = u"Itac"_s;
        d.pagina.estadoCriacao = u"Itens"_s;
        d.pagina.estadoDepois = u"Cabeçalho"_s;
        d.pagina.perguntaNova = u"Adiciona mais itens ?"_s;
        d.pagina.primeiroCampo = u"BEM_NUMERO"_s;
        d.pagina.ultimoCampo = u"IAC_PRECO"_s;
        d.pagina.alterarExigeLinha = true;
        d.pagina.perguntaExcluir = u"Exclui Item?"_s;
        d.pagina.mensagemExcluido = u"Item excluído com sucesso!!!"_s;
        d.pagina.textosBotoes = {u"&Adicionar"_s, QString(), u"&Excluir"_s, u"&Desfazer"_s, u"&Gravar"_s};
        d.pagina.corGrade = kAzulClaro;
        d.pagina.colunasGrade = {{u"BEM_NUMERO"_s, u"Número"_s}, {u"BEM_TIPO"_s, u"Descrição"_s},
                                 {u"BEM_ESPECIFICACAO"_s, u"Especificação"_s}, {u"IAC_QTDE"_s, u"Qtde"_s},
                                 {u"IAC_PRECO"_s, u"Preço"_s}, {u"IAC_TOTAL"_s, u"Total"_s}};
        d.aoIncluir = [](Dataset& item, Dataset& covering) {
            item.fieldByName(u"ACO_NUMERO"_s).setValue(covering.fieldByName(u"ACO_NUMERO"_s).value());
            item.fieldByName(u"IAC_QTDE"_s).setValue(1);
            item.fieldByName(u"IAC_PRECO"_s).setValue(0);
            item.fieldByName(u"IAC_TOTAL"_s).setValue(0);
        };
        j.detalhe = d;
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

TfJanelaAjuste* criaJanelaAjuste(const QString& classe, RegistrosDeclarados& registros, SqlConnection& con)
{
    const JanelaAjuste& j = janelaAjuste(classe);
    if (classe == u"TfAcobertamentos"_s)
        return new TfAcobertamentos(j, registros, con);
    return new TfJanelaAjuste(j, registros, con);
}

void registraAjustesFiscais(FormRegistry& registro, std::function<SqlConnection&()> con,
                            std::function<RegistrosDeclarados&(const QString& modulo)> registros)
{
    for (const JanelaAjuste& j : janelasAjuste()) {
        const QString classe = j.classe;
        const QString modulo = j.modulo;
        // The keyboard help of the covering opens with the covering's right.
        const int direito = classe == u"TfAcobertamentos"_s ? 2 : 86;
        registro.add(classe, [con, registros, classe, modulo, direito] {
            TfJanelaAjuste* w = criaJanelaAjuste(classe, registros(modulo), con());
            w->setAbreAtalhos([direito](const QString& tipo) {
                if (Tdma::exists())
                    dma().sTipo = tipo;
                AbreFormPerfil([] { return new TfAtalhos; }, u"USU_PERFIS"_s, QString(), direito);
            });
            if (Tdmp::exists())
                w->setPesquisa(pesquisaDoTipo);
            return w;
        });
    }
}
