// The customer contact chooser hands back its choice through the program-wide answer and the
// current contact row.
#include "app/fclientescontatosemails.h"
#include "data/dataset/dataset.h"
#include "registers/dmc.h"
#include "tests/app/systemframe.h"
#include "ui/datasetgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TfClientesContatosEmails, EnterReturnsTheCurrentContactAndEscAfterMovingReturnsNothing)
{
    SystemFrame f;
    exec(f.db.attachment(),
         {u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (1, 'CLIENTE UM')"_s,
          u"INSERT INTO CONTATOSCLIENTES (CLI_CODIGO, CTC_CODIGO, CTC_NOME, CTC_CARGO, CTC_DEPARTAMENTO, CTC_EMAIL) "
          "VALUES (1, 1, 'ANA', 'GERENTE', 'COMPRAS', 'ana@loja.com.br')"_s,
          u"INSERT INTO CONTATOSCLIENTES (CLI_CODIGO, CTC_CODIGO, CTC_NOME, CTC_CARGO, CTC_DEPARTAMENTO, CTC_EMAIL) "
          "VALUES (1, 2, 'BRUNO', 'DIRETOR', 'FINANCEIRO', 'bruno@loja.com.br')"_s});
    Tdmc modulo(f.con, listasDoLogin(), contextoDoLogin());
    struct Caso { const char* behaviour; int tecla; bool resposta; int resultado; };
    const Caso casos[] = {
        {"Enter on the second contact takes it", Qt::Key_Return, true, QDialog::Accepted},
        {"Esc after moving takes nothing", Qt::Key_Escape, false, QDialog::Rejected},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.behaviour);
        Dataset& contatos = modulo.cdsInfoCont(1);
        ASSERT_EQ(contatos.recordCount(), 2);
        f.dma.lResposta = !c.resposta;
        TfClientesContatosEmails form(contatos, f.dma.lResposta);
        EXPECT_EQ(form.windowTitle(), u"[ Contatos do Cliente ]"_s);
        form.show();
        form.findChild<QPushButton*>(u"btnProximo"_s)->click();
        QKeyEvent tecla(QEvent::KeyPress, c.tecla, Qt::NoModifier);
        QApplication::sendEvent(form.grade(), &tecla);
        EXPECT_EQ(form.result(), c.resultado);
        EXPECT_EQ(f.dma.lResposta, c.resposta);
        EXPECT_FALSE(form.isVisible());
        if (c.resposta)
            EXPECT_EQ(contatos.fieldByName(u"CTC_EMAIL"_s).asString(), u"bruno@loja.com.br"_s);
    }
}
