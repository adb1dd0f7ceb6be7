// The label issuing form's layout dispatcher and its two lists, without the form: the form
// fills an EscolhasEtiqueta from its controls and calls ImprimeEtiquetasModelo.
#pragma once

#include "labels/escolhasetiqueta.h"
#include "labels/layouts/labelframe.h"

#include <QStringList>
#include <vector>

class Dataset;
class LabelPrinter;

// Every layout built, in the order of their groups.
const std::vector<etq::Layout>& layoutsEtiqueta();
// The layout that a list item's text leads to: its own name, or the layout of a list item whose
// text differs from the name; null when none.
const etq::Layout* layoutEtiqueta(const QString& textoItem);
// The items the Argox list (cbArgox) and the Zebra list (cbZebra) offer.
QStringList itensArgox();
QStringList itensZebra();

// Asks "Imprime?" and, on Sim, runs the layout that the enabled list's text names over the item
// list; returns it, or null when nothing ran (answered Não, or a text that names no layout). A
// run stopped by the plan check ends silently; other errors (a bad date, the printer's) pass on.
const etq::Layout* ImprimeEtiquetasModelo(const EscolhasEtiqueta& escolhas, Dataset& itens, LabelPrinter& impressora);
