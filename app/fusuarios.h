// The users register: the user's row on "Dados do Usuário" (password typed, never shown), the
// user's grants on "Perfis" with toggles, bulk grants and denials and the copy between users,
// and the fingerprints. Only user 1 changes user 1, on every path.
#pragma once

#include "app/fmodelo.h"

class DatasetGrid;
class FingerprintReader;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RegistroUsuarios;

const RegisterDeclaration& registroUsuarios();

class TfUsuarios : public TfModelo {
    Q_OBJECT
public:
    TfUsuarios(RegistroUsuarios& usuarios, SqlConnection& con, QWidget* parent = nullptr);
    ~TfUsuarios() override;

    void btnAdicionarClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnGravarClick() override;

    // The grant of the current permission row in `campo` (CPU_PERFIL or CPU_LIVRE), turned over.
    void alternaPerfil(const QString& campo);
    // Turns the user's "Acesso Livre" over and records it at once.
    void alternaAcessoLivre();
    // Captures fingerprint n (1 to 3) through the reader and stores it.
    void capturaDigital(int n);
    void setLeitorDigital(FingerprintReader* leitor) { m_leitor = leitor; }
    // F12: the user by code, staying on the same permission row; "Usuário não localizado!".
    void localizaCodigo(const QString& texto) override;
    // The permission rows' look-up: the profile by code, its description and definitions.
    void btnPesqPerfilClick();
    void localizaPerfil(qint64 codigo);
    // Deleting a permission row is for user 1 only.
    void btnExcluirPerfilClick();

protected:
    void estadoMudou(bool editando) override;
    // An apply the database refused, or an error of the transaction, in the users form's words.
    QString falhaGravacao(const UserError& e) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaPerfis();
    void montaPesquisaPerfil(QVBoxLayout* v);
    void concede(int alcance, bool permitir);
    void copiaPerfis();
    void reabre();
    RegistroUsuarios& m_usuarios;
    FingerprintReader* m_leitor;
    QWidget* TabPerfis = nullptr;
    DatasetGrid* dbgPerfis = nullptr;
    QLineEdit* edtSenha = nullptr;
    QLineEdit* edtCodPerfil = nullptr;
    QLineEdit* edtDescPerfil = nullptr;
    QPlainTextEdit* memPerfil = nullptr;
    QToolButton* btnPesqPerfil = nullptr;
    QPushButton* btnExcluirPerfil = nullptr;
};
