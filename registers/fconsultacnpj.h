// The company lookup window: a CNPJ asked of the chosen web service, the answer in boxes the
// user may correct, then registered as a supplier or customer (or the one holding the CNPJ
// updated) by CadastroCNPJ.
#pragma once

#include "platform/consultacnpj.h"
#include "registers/cadastrocnpj.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

class TfConsultaCNPJ : public QDialog {
    Q_OBJECT
public:
    // `cnpjInicial`: a CNPJ handed over by the opener, punctuated as the box shows it.
    TfConsultaCNPJ(RegistrosDeclarados& basicos, RegistrosClientes& clientes, AmbienteCNPJ ambiente,
                   const QString& cnpjInicial = QString(), QWidget* parent = nullptr);
    ~TfConsultaCNPJ() override;

    TVIRuConsultaCNPJ& consulta() { return m_consulta; }
    QLineEdit* caixa(const QString& nome) const { return m_caixas.value(nome); }
    QComboBox* provedores() const { return cbbProvedor; }
    QListWidget* cnaes() const { return ListCNAE2; }

    void btnConsultarClick();
    void btnOkClick();
    DadosCNPJ dados() const;

private:
    TVIRuConsultaCNPJ m_consulta;
    CadastroCNPJ m_cadastro;
    QHash<QString, QLineEdit*> m_caixas;
    QComboBox* cbbProvedor = nullptr;
    QListWidget* ListCNAE2 = nullptr;
    QCheckBox* chkEspacos = nullptr;
};
