// The stores register's tests' frame: two stores with a group and three parameter
// definitions, the register on the frame's connection, and helpers that drive a form.
#pragma once

#include "app/fmodelo.h"
#include "core/secrets.h"
#include "data/modules/registrolojas.h"
#include "tests/app/systemframe.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <memory>

struct StoresFrame : SystemFrame {
    StoresFrame()
    {
        exec(db.attachment(), {
            QStringLiteral("INSERT INTO GRUPOSLOJAS (GPL_CODIGO, GPL_DESCRICAO) VALUES (1, 'GERAL')"),
            QStringLiteral("UPDATE LOJAS SET LOJ_SENHA_PRIMARIA = 'XYZ#1', GPL_CODIGO = 1, LOJ_ENDERECO = 'RUA B', "
                           "LOJ_CEP = '60000000', LOJ_BAIRRO = 'CENTRO', LOJ_UF = 'CE' WHERE LOJ_CODIGO = 1"),
            QStringLiteral("INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR, GPL_CODIGO) VALUES (2, 'FILIAL', 'FIL', 1)"),
            QStringLiteral("INSERT INTO PERFIL_LOJAS (PFL_CODIGO, PFL_DESCRICAO, PFL_PERFIL, PFL_VALOR) VALUES (910, 'A', 'S', 1)"),
            QStringLiteral("INSERT INTO PERFIL_LOJAS (PFL_CODIGO, PFL_DESCRICAO, PFL_PERFIL, PFL_VALOR) VALUES (920, 'B', 'N', 0)"),
            QStringLiteral("INSERT INTO PERFIL_LOJAS (PFL_CODIGO, PFL_DESCRICAO, PFL_PERFIL, PFL_VALOR) VALUES (930, 'C', '2', 5)"),
            QStringLiteral("ALTER SEQUENCE GEN_CODIGOGPL RESTART WITH 10"),
            QStringLiteral("ALTER SEQUENCE GEN_CODIGOPFL RESTART WITH 1000"),
        });
        dialogs.clear();
    }
    QString loja(int codigo, const QString& col)
    {
        return value(db.attachment(), QStringLiteral("SELECT %1 FROM LOJAS WHERE LOJ_CODIGO = %2").arg(col).arg(codigo));
    }
    QStringList parametros(int codigo)
    {
        return rows(db.attachment(), QStringLiteral("SELECT PFL_CODIGO, CPL_PERFIL, CPL_VALOR FROM CONFIG_PERFIL_LOJAS "
                                                    "WHERE LOJ_CODIGO = %1 ORDER BY PFL_CODIGO").arg(codigo));
    }
    Secrets secrets{Secrets::forInstallation()};
    RegistroLojas reg{con, [this] { return dma.sessao().usuario; }, [this](const QString& v) { return secrets.encrypt(v); }};
};

inline void respostas(TfModelo& form, QStringList textos)
{
    auto fila = std::make_shared<QStringList>(std::move(textos));
    form.setPedeTexto([fila](const QString&, const QString&, const QString&) -> std::optional<QString> {
        if (fila->isEmpty())
            return std::nullopt;
        return fila->takeFirst();
    });
}

inline void digita(TfModelo& form, const char* field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(form.editor(QString::fromLatin1(field)));
    ASSERT_TRUE(edit) << field;
    edit->setFocus();
    edit->setText(text);
}

inline void clica(TfModelo& form, const char* button)
{
    filho<QPushButton>(form, button)->click();
}

inline QString estado(TfModelo& form)
{
    return filho<QLabel>(form, "plEstado")->text();
}

