// The supervisor's password dialog, answered when it shows: a code and password, or closed
// unanswered (an empty code).
#pragma once

#include "app/fsenha.h"
#include "tests/app/modal.h"

#include <QLineEdit>
#include <gtest/gtest.h>

inline void supervisor(const QString& codigo, const QString& senha)
{
    quandoModal([codigo, senha](QWidget* w) {
        auto* dlg = qobject_cast<TfSenhaBase*>(w);
        ASSERT_TRUE(dlg);
        if (codigo.isEmpty()) {
            dlg->btnFecharClick();
            return;
        }
        dlg->findChild<QLineEdit*>(QStringLiteral("edtCodigo"))->setText(codigo);
        dlg->findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(senha);
        dlg->btnEntrarClick();
    });
}
