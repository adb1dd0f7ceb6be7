#include "labels/etiquetasmodelo.h"

#include "core/dialogs.h"
#include "labels/layouts/layouts.h"

namespace {

struct ItemDiferente {
    const char* texto;
    const char* layout;
    int lista;  // the list that offers it; 0 when none does
};

// List items whose text differs from their layout's name.
constexpr ItemDiferente kItensDiferentes[] = {
    {"M08- 2.8 X 1.5 - A/Z", "M08 - 2.8 X 1.5 - A/Z", etq::lista::argox},
    {"M11 - 4.0 X 3.0 - A/Z ", "M11 - 4.0 X 3.0 - A/Z", etq::lista::argox},
    {"M04 - 9.5 X 1.5 - A/Z", "M04 - 9.5 X 1.5 - A", etq::lista::ambas},
    {"M23 - GONDULA - Z", "M23 - GONDULA - A/Z", etq::lista::zebra},
    {"M35 - GONDULA - A/Z", "M35 - GONDULA - A", 0},
};

QStringList itens(int lista)
{
    QStringList out;
    for (const etq::Layout& l : layoutsEtiqueta()) {
        if (!(l.listas & lista))
            continue;
        QString texto = l.nome;
        for (const ItemDiferente& d : kItensDiferentes)
            if ((d.lista & lista) && l.nome == QString::fromUtf8(d.layout))
                texto = QString::fromUtf8(d.texto);
        out << texto;
    }
    return out;
}

}  // namespace

const std::vector<etq::Layout>& layoutsEtiqueta()
{
    static const std::vector<etq::Layout> todos = [] {
        std::vector<etq::Layout> v;
        for (auto grupo : {etq::layoutsGondula, etq::layoutsTresColunas, etq::layoutsDuasColunas, etq::layoutsTags,
                           etq::layoutsGrandes, etq::layoutsGondulaPreco, etq::layoutsPequenas,
                           etq::layoutsTagsLargas, etq::layoutsCaixa, etq::layoutsDuasPreco, etq::layoutsTresPequenas,
                           etq::layoutsTresProduto, etq::layoutsMulti, etq::layoutsGondulaUnica,
                           etq::layoutsPlanoVolume}) {
            std::vector<etq::Layout> g = grupo();
            v.insert(v.end(), std::make_move_iterator(g.begin()), std::make_move_iterator(g.end()));
        }
        return v;
    }();
    return todos;
}

const etq::Layout* layoutEtiqueta(const QString& textoItem)
{
    QString nome = textoItem;
    for (const ItemDiferente& d : kItensDiferentes)
        if (textoItem == QString::fromUtf8(d.texto))
            nome = QString::fromUtf8(d.layout);
    for (const etq::Layout& l : layoutsEtiqueta())
        if (l.nome == nome)
            return &l;
    return nullptr;
}

QStringList itensArgox()
{
    return itens(etq::lista::argox);
}

QStringList itensZebra()
{
    return itens(etq::lista::zebra);
}

const etq::Layout* ImprimeEtiquetasModelo(const EscolhasEtiqueta& escolhas, Dataset& itens, LabelPrinter& impressora)
{
    if (PerguntaConfirmacao(QStringLiteral("Imprime?"), MsgKind::Confirmacao, 3, 1) != MsgAnswer::Sim)
        return nullptr;
    const QString texto = escolhas.ChbArgox ? escolhas.cbArgox : escolhas.ChbZebra ? escolhas.cbZebra : QString();
    const etq::Layout* layout = layoutEtiqueta(texto);
    if (!layout)
        return nullptr;
    try {
        etq::executa(*layout, escolhas, itens, impressora);
    } catch (const etq::Interrompido&) {
    }
    return layout;
}
