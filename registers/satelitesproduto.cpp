#include "registers/satelitesproduto.h"

#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "registers/dmpr.h"

using namespace Qt::StringLiterals;

namespace satelitesproduto {

QString texto(const Dataset& d, const QString& campo)
{
    return d.findField(campo) ? d.fieldByName(campo).asString().trimmed() : QString();
}

// A list that must not hold the product itself.
std::function<QString(const Dataset&, const Dataset&, SqlConnection&)> naoOProprio(QString campo, QString mensagem)
{
    return [campo, mensagem](const Dataset& prod, const Dataset& linha, SqlConnection&) {
        return texto(linha, campo) == texto(prod, u"PRO_CODIGO"_s) ? mensagem : QString();
    };
}

}  // namespace satelitesproduto

using namespace satelitesproduto;

const QList<SateliteProduto>& satelitesProduto()
{
    static const QList<SateliteProduto> tabela = [] {
        QList<SateliteProduto> t;
        SateliteProduto kits{u"Kits"_s, {u"PRK_CODIGO"_s, u"PRK_QTDE"_s, u"PRK_PRECO"_s}, u"Kits"_s, u"K"_s, {{u"PRK_QTDE"_s, 1}}, u"PRK_CODIGO"_s, u"PRK_QTDE"_s,
                             u"PRK_CODIGO"_s, u"Exclui Item do Kit ?"_s, u"ITEM DE KIT excluído com sucesso."_s,
                             u"Adiciona mais um kit ?"_s};
        kits.recusaInclusao = [](const Dataset& prod) {
            const QString k = texto(prod, u"PRO_KIT"_s);
            return k == u"S"_s || k == u"1"_s ? QString() : u"PRODUTO não está configurado como KIT"_s;
        };
        t << kits;
        // Aggregated and similar products: one code, no Change, never the product itself.
        auto produtos = [](QString stem, QString campo, QString pagina, QString sufixo, QString tipo, QString recusa) {
            SateliteProduto p{stem, {campo}, pagina, sufixo, {}, campo, {}, {}, u"Exclui produto %1 ?"_s.arg(tipo),
                              u"PRODUTO excluído com sucesso."_s, u"Lança mais um produto %1 ?"_s.arg(tipo), true};
            p.recusaGravacao = naoOProprio(campo, recusa);
            p.focoRecusa = campo;
            return p;
        };
        t << produtos(u"Proa"_s, u"PRA_CODIGO"_s, u"Agregados"_s, u"A"_s, u"agregado"_s,
                      u"PRODUTO agregado (filho) igual ao produto mestre (pai)"_s);
        t << SateliteProduto{u"Peca"_s, {u"PCA_DESCRICAO"_s, u"PCA_QTDE"_s, u"PCA_CODFAB"_s, u"PCA_NUMFAB"_s, u"PCA_PRCCOMPRA"_s}, u"Peças"_s, u"P"_s, {{u"PCA_QTDE"_s, 1}, {u"PCA_PRCCOMPRA"_s, 0}},
                             u"PCA_DESCRICAO"_s, u"PCA_DESCRICAO"_s, {}, u"Exclui Peça ?"_s, u"PEÇA excluída com sucesso."_s,
                             u"Adiciona mais uma peça ?"_s};
        t << produtos(u"Pros"_s, u"PRS_CODIGO"_s, u"Similares"_s, u"S"_s, u"similar"_s,
                      u"PRODUTO similar igual ao produto mestre (pai). "_s);
        t << SateliteProduto{u"Prdc"_s, {u"INS_CODIGO"_s, u"PRC_QUANT"_s}, u"Produção"_s, u"Pr"_s, {{u"PRC_QUANT"_s, 1}}, u"INS_CODIGO"_s, u"INS_CODIGO"_s, {},
                             u"Exclui Registro ?"_s, u"REGISTRO excluído com sucesso"_s, u"Adiciona mais um registro ?"_s};
        t << SateliteProduto{u"Prft"_s, {u"PFT_CODIGO"_s, u"FCT_QUANT"_s, u"FCT_PERDA"_s}, u"Industrial"_s, u"CE"_s, {{u"FCT_QUANT"_s, 1}}, u"PFT_CODIGO"_s, u"PFT_CODIGO"_s, {},
                             u"Exclui Registro ?"_s, u"REGISTRO excluído com sucesso"_s, u"Adiciona mais um registro ?"_s};
        t << SateliteProduto{u"Prof"_s, {u"CRE_CODIGO"_s, u"PRA_CODIGO"_s, u"PRA_UNIDCOMPRA"_s}, u"Lotação"_s, u"PF"_s, {}, u"CRE_CODIGO"_s, u"PRA_CODIGO"_s, {},
                             u"Exclui registro ?"_s, u"REGISTRO excluído com sucesso"_s, u"Adiciona mais um registro ?"_s};
        t << SateliteProduto{u"Lote"_s, {u"LOT_NUMERO"_s, u"LOT_DATAVAL"_s, u"LOT_DATAFAB"_s, u"LOT_QTDE"_s, u"LOT_ESTOQUE"_s}, u"Lotes"_s, u"LP"_s,
                             {{u"PRO_CODIGO"_s, u":produto"_s}, {u"LOJ_CODIGO"_s, u":loja"_s}, {u"LOT_QTDE"_s, 1}},
                             u"LOT_NUMERO"_s, u"LOT_DATAVAL"_s, u"LOT_NUMERO"_s, u"Exclui Lote ?"_s,
                             u"LOTE excluído com sucesso"_s, u"Adiciona mais um lote ?"_s};
        SateliteProduto grad{u"Grad"_s, {u"TAM_CODIGO"_s, u"COR_CODIGO"_s, u"PRG_CODIGO"_s}, u"Grades"_s, u"Gp"_s, {}, u"TAM_CODIGO"_s, {}, {}, u"Exclui Item Grade ?"_s,
                             u"Item Grade excluído com sucesso!"_s, u"Adiciona mais Item de Grade ?"_s};
        grad.recusaGravacao = [](const Dataset& prod, const Dataset& linha, SqlConnection& con) {
            const bool existe = ExisteRegistro(
                con,
                u"SELECT 1 FROM PROD_GRADES WHERE PRO_CODIGO = :PRODUTO AND TAM_CODIGO = :TAMANHO AND COR_CODIGO = :COR"_s,
                {{u"PRODUTO"_s, texto(prod, u"PRO_CODIGO"_s)}, {u"TAMANHO"_s, texto(linha, u"TAM_CODIGO"_s)},
                 {u"COR"_s, linha.fieldByName(u"COR_CODIGO"_s).value()}});
            return existe ? u"GRADE já cadastrada"_s : QString();
        };
        grad.focoRecusa = u"PRG_CODIGO"_s;
        t << grad;
        return t;
    }();
    return tabela;
}

const SateliteProduto* sateliteProduto(const QString& stem)
{
    for (const SateliteProduto& s : satelitesProduto())
        if (s.stem == stem)
            return &s;
    return nullptr;
}

EditorSatelites::EditorSatelites(Tdmpr& dm, SqlConnection& con, int lojaLogin) : m_dm(dm), m_con(con), m_loja(lojaLogin) {}

Dataset& EditorSatelites::dados(const SateliteProduto& s) { return m_dm.registros().registro(u"Prod"_s).detail(s.stem); }

bool EditorSatelites::adiciona(const SateliteProduto& s)
{
    Dataset& prod = m_dm.cdsProd();
    if (!RegistroSelecionado(prod))
        return false;
    if (s.recusaInclusao) {
        const QString recusa = s.recusaInclusao(prod);
        if (!recusa.isEmpty()) {
            MostraMensagem(recusa);
            return false;
        }
    }
    Dataset& d = dados(s);
    if (!d.active())
        d.open();
    d.append();
    for (const auto& [campo, valor] : s.padroes) {
        QVariant v = valor;
        if (valor == QVariant(u":produto"_s))
            v = prod.fieldByName(u"PRO_CODIGO"_s).value();
        else if (valor == QVariant(u":loja"_s))
            v = m_loja;
        if (Field* f = d.findField(campo))
            f->setValue(v);
    }
    campoFoco = s.focoInclusao;
    return true;
}

bool EditorSatelites::altera(const SateliteProduto& s)
{
    Dataset& d = dados(s);
    if (s.focoAlteracao.isEmpty() || !RegistroSelecionado(d))
        return false;
    d.edit();
    campoFoco = s.focoAlteracao;
    return true;
}

bool EditorSatelites::aplica()
{
    Dataset& prod = m_dm.cdsProd();
    if (prod.applyUpdates(0) > 0) {
        prod.cancelUpdates();
        return false;
    }
    return true;
}

bool EditorSatelites::exclui(const SateliteProduto& s)
{
    Dataset& d = dados(s);
    if (!RegistroSelecionado(d))
        return false;
    if (PerguntaConfirmacao(s.perguntaExclusao) != MsgAnswer::Sim)
        return false;
    d.remove();
    if (!aplica())
        return false;
    MostraMensagem(s.sucessoExclusao);
    return true;
}

void EditorSatelites::desfaz(const SateliteProduto& s)
{
    Dataset& d = dados(s);
    if (!d.active())
        return;
    d.cancel();
    d.cancelUpdates();
}

EditorSatelites::Gravacao EditorSatelites::grava(const SateliteProduto& s, bool inclusao)
{
    Dataset& d = dados(s);
    campoFoco.clear();
    if (d.state() == Dataset::State::Browse || !d.active())
        return Gravacao::Recusada;
    if (!VerificaCamposObrigatorios(d))
        return Gravacao::Recusada;
    if (s.recusaGravacao) {
        const QString recusa = s.recusaGravacao(m_dm.cdsProd(), d, m_con);
        if (!recusa.isEmpty()) {
            MostraMensagem(recusa);
            campoFoco = s.focoRecusa;
            return Gravacao::Recusada;
        }
    }
    try {
        d.post();
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return Gravacao::Recusada;
    }
    if (!aplica())
        return Gravacao::Falhou;
    if ((inclusao || s.perguntaSempre) && PerguntaConfirmacao(s.perguntaMais) == MsgAnswer::Sim)
        return Gravacao::MaisUm;
    return Gravacao::Gravada;
}
