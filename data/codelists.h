// The built-in code lists: small in-memory datasets of codes whose meaning the program fixes
// (a title's situation, an NF-e's purpose, a weekday...), built from fixed entries and never saved.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Dataset;
class QObject;

// Names of every list ("cdsAdmc", ...), in the order they are built.
QStringList codeListNames();

// Closes `target`, declares the list's fields on it, fills it with one row per entry in entry
// order and leaves it open on the first row. False (and `target` untouched) for an unknown name.
bool buildCodeList(const QString& name, Dataset& target);

// A new dataset named after the list, built and open; null for an unknown name.
std::unique_ptr<Dataset> makeCodeList(const QString& name, QObject* parent = nullptr);

// The loaders other modules call by name; each one rebuilds its list.
void CarregaAdministradoraCartao(Dataset& target);    // cdsAdmc
void CarregaCodCanc_NFS_E(Dataset& target);           // cdsCcns
void CarregaOrigemDocumentoReceber(Dataset& target);  // cdsDoco
