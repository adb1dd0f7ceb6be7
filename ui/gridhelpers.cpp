#include "ui/gridhelpers.h"

#include "data/dataset/dataset.h"
#include "ui/datasetmodel.h"

#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QPalette>
#include <QToolButton>

void OrdenaGridTitulo(Dataset& ds, DatasetModel& grid, int coluna)
{
    if (!ds.active())
        return;
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setHeaderColor(c, buttonFace);
    const Field* f = grid.fieldAt(coluna);
    if (!f || f->type() == FieldType::Blob || f->type() == FieldType::Memo || f->kind() != FieldKind::Data)
        return;
    ds.setIndexFieldNames(f->name());
    grid.setHeaderColor(coluna, QColor(119, 186, 255));
}

QBoxLayout* navegador(QWidget* parent, Dataset& ds)
{
    struct Botao {
        const char* nome;
        const char* texto;
        const char* dica;
        void (Dataset::*move)();
    };
    static const Botao botoes[] = {{"btnPrimeiro", "|<", "Primeiro Registro", &Dataset::first},
                                   {"btnAnterior", "<", "Anterior Registro", &Dataset::prior},
                                   {"btnProximo", ">", "Próximo Registro", &Dataset::next},
                                   {"btnUltimo", ">|", "Último Registro", &Dataset::last}};
    auto* linha = new QHBoxLayout;
    for (const Botao& b : botoes) {
        auto* botao = new QToolButton(parent);
        botao->setObjectName(QLatin1String(b.nome));
        botao->setText(QLatin1String(b.texto));
        botao->setToolTip(QString::fromUtf8(b.dica));
        botao->setFocusPolicy(Qt::NoFocus);
        QObject::connect(botao, &QToolButton::clicked, parent, [&ds, move = b.move] {
            if (ds.active())
                (ds.*move)();
        });
        linha->addWidget(botao);
    }
    return linha;
}
