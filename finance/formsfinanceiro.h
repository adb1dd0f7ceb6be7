// The receivables forms the menus open by class name.
#pragma once

class FormRegistry;

void registraFormsFinanceiro(FormRegistry& registro);
