#include "app/paginasloja.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"
#include "data/fb/dberror.h"
#include "data/modules/detalheslojas.h"
#include "data/modules/registrolojas.h"
#include "data/dataset/datasethelpers.h"

using namespace Qt::StringLiterals;

PaginaDetalheDeclaracao paginaLoja(const QString& stem)
{
    struct Linha { const char* stem; const char* criacao; const char* depois; const char* pergunta; const char* primeiro;
                   const char* alterar; const char* fixo; const char* ultimo; bool exigeLinha; };
    static const Linha linhas[] = {
        {"Terf", "Terminais Fiscais", "Terminais Fiscais", "Adiciona mais um terminal ?", "TER_CODIGO", "TER_DESCRICAO",
         "TER_CODIGO", "TER_SERIAL", false},
        {"Fato", "Fatores", "Fatores", "", "PLP_CODIGO", "", "", "FAT_PRAZOMEDIO", false},
        {"Encp", "Encerramento de Períodos", "Encerramentos de Períodos", "Adiciona mais um Encerramento ?", "ECP_ANOMES",
         "", "", "ECP_HORA", true},
        {"Ctde", "Controle de Descontos", "Controde de Desconto", "Adiciona mais um Desconto ?", "CTD_ANOMES", "", "",
         "CTD_HORA", true},
        {"Msgc", "Mensagens", "Mensagens", "Adiciona mais uma Mensagem ?", "MPC_TEXTO1", "", "", "MPC_TEXTO10", false},
        {"Timp", "Terminais de Impressões", "Terminais de Impressões", "Adiciona mais um terminal impressão ?",
         "TIM_EQUIPAMENTO", "", "", "TIM_ENDERECO", false},
    };
    for (const Linha& l : linhas) {
        if (stem != QLatin1String(l.stem))
            continue;
        return {QString::fromUtf8(l.criacao), QString::fromUtf8(l.depois), QString::fromUtf8(l.pergunta),
                QLatin1String(l.primeiro), QLatin1String(l.alterar), QLatin1String(l.fixo), QLatin1String(l.ultimo),
                l.exigeLinha};
    }
    return {};
}

PaginaDetalhe* criaPaginaLoja(const QString& stem, RegistroLojas& lojas, SqlConnection& con, QWidget* parent,
                              const QString& estadoCriacao)
{
    for (const DetailDeclaration& d : registroLojas().details()) {
        if (d.stem != stem)
            continue;
        PaginaDetalheDeclaracao pagina = paginaLoja(stem);
        if (!estadoCriacao.isEmpty())
            pagina.estadoCriacao = estadoCriacao;
        auto* p = new PaginaDetalhe(d, pagina, lojas.cdsLoja(), lojas.reg().detail(stem), con, parent);
        if (stem == u"Fato"_s) {
            Dataset* fatores = &p->cds();
            p->depoisDeGravar = [&con, fatores](bool nova) { perguntaReplicacaoFator(con, *fatores, nova); };
        }
        return p;
    }
    return nullptr;
}

void replicaFatorNasLojas(SqlConnection& con, Dataset& f, const QString& operacao)
{
    try {
        replicaFator(con, f.fieldByName(u"FAT_CODIGO"_s).asInteger(), f.fieldByName(u"PLP_CODIGO"_s).asInteger(),
                     f.fieldByName(u"FPG_CODIGO"_s).asInteger(), operacao);
    } catch (const DbError& e) {
        MostraMensagem(kTransacoesNaoEfetivadasMinusculas + u" "_s + mensagemErroBanco(e));
        return;
    }
    MostraMensagem(u"Transação realizada com sucesso"_s);
}

void perguntaReplicacaoFator(SqlConnection& con, Dataset& fatores, bool nova)
{
    if (!fatores.hasCurrent())
        return;
    if (nova && PerguntaConfirmacao(u"Adiciona esse fator para as outras lojas ?"_s) == MsgAnswer::Sim) {
        replicaFatorNasLojas(con, fatores, u"I"_s);
        return;
    }
    if (PerguntaConfirmacao(u"Altera esse fator para as outras lojas ?"_s) == MsgAnswer::Sim)
        replicaFatorNasLojas(con, fatores, u"A"_s);
}

void ReplicadorFatorClick(SqlConnection& con, Dataset& fatores)
{
    if (PerguntaConfirmacao(u"Adiciona esse fator para as outras lojas ?"_s) != MsgAnswer::Sim)
        return;
    if (!fatores.active() || !fatores.hasCurrent() || fatores.firstMissingRequired())
        return;
    replicaFatorNasLojas(con, fatores, u"I"_s);
}
