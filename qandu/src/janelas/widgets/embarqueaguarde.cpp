#include "widgets/embarqueaguarde.h"

#include <QCloseEvent>

#include "ui_embarqueaguarde.h"

EmbarqueAguarde::EmbarqueAguarde(QWidget* parent) : QDialog(parent), form(new Ui::EmbarqueAguarde)
{
    form->setupUi(this);
    form->pBProgresso->hide();
}

EmbarqueAguarde::~EmbarqueAguarde()
{
    delete form;
}

void EmbarqueAguarde::setProgressoVisivel(bool visivel)
{
    form->pBProgresso->setVisible(visivel);
}

void EmbarqueAguarde::setProgresso(int valor)
{
    form->pBProgresso->setValue(valor);
}

void EmbarqueAguarde::setProgressoMaximo(int maximo)
{
    form->pBProgresso->setMaximum(maximo);
}

void EmbarqueAguarde::showEvent(QShowEvent* e)
{
    // The owner allows the close just before it closes the window itself.
    permiteFechar = false;
    QDialog::showEvent(e);
}

void EmbarqueAguarde::closeEvent(QCloseEvent* e)
{
    if (permiteFechar)
        e->accept();
    else
        e->ignore();
}
