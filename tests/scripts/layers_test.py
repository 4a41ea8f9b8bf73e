#!/usr/bin/env python3
"""scripts/layers on a small tree of its own (a git repository in a temporary
folder with the project's folder names): the tree passes, and each way of
reaching a layer above fails it, with the file and line named. Needs git and
python3, not the build.

    layers_test.py [path of the layers script]
"""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LAYERS = Path(__file__).resolve().parents[2] / "scripts" / "layers"

# The tree: includes that keep to the order, written in every form the
# script reads (beside the file, from the root, relative with "..", <...>),
# and a file of the build folder, which git ignores, that breaks it.
ARVORE = {
    ".gitignore": "/build/\n",
    "platform/os/paths.h": "#pragma once\n#include <QString>\n",
    "database/acesso.h": '#pragma once\n#include "platform/os/paths.h"\n',
    "converter/engine/motor.h": '#pragma once\n#include <platform/os/paths.h>\n',
    "converter/engine/motor.cpp": ('#include "motor.h"\n'
                                   '#include "database/acesso.h"\n'
                                   '#include <vector>\n'),
    "converter/writers/cadastro/camposcadastro.h": ('#pragma once\n'
                                                    '#include "../../engine/motor.h"\n'),
    "converter/window/janela.cpp": '#include "converter/writers/cadastro/camposcadastro.h"\n',
    "payitems/engine/verbas.cpp": '#include "../../database/acesso.h"\n',
    "build/converter/engine/gerado.cpp": '#include "converter/window/janela.h"\n',
}

# (what, file, text added, whether git is told of the file): each fails.
SONDAS = [
    ("a header of the writers reached with ..", "converter/engine/motor.cpp",
     '#include "../writers/cadastro/camposcadastro.h"\n', True),
    ("a header of the writers included with <>", "converter/engine/motor.cpp",
     "#include <converter/writers/cadastro/camposcadastro.h>\n", True),
    ("a new file git has not been told of", "converter/engine/novo.cpp",
     '#include "converter/writers/cadastro/camposcadastro.h"\n', False),
    ("the other program's engine, with <> and spaces", "payitems/engine/verbas.cpp",
     "#  include  <converter/engine/motor.h>\n", True),
]


class Layers(unittest.TestCase):
    def setUp(self):
        pasta = tempfile.TemporaryDirectory()
        self.addCleanup(pasta.cleanup)
        self.raiz = Path(pasta.name)
        self.git("init", "-q")
        for nome, texto in ARVORE.items():
            self.escreve(nome, texto)
        self.git("add", "-A")

    def git(self, *args):
        # The repository of the test alone, whatever git's variables say.
        ambiente = {k: v for k, v in os.environ.items() if not k.startswith("GIT_")}
        subprocess.run(["git", "-C", str(self.raiz), *args], check=True, env=ambiente)

    def escreve(self, nome, texto, acrescenta=False):
        caminho = self.raiz / nome
        caminho.parent.mkdir(parents=True, exist_ok=True)
        with open(caminho, "a" if acrescenta else "w", newline="") as f:
            f.write(texto)

    def camadas(self):
        feito = subprocess.run([str(LAYERS), str(self.raiz)], capture_output=True, text=True,
                               timeout=60)
        return feito.returncode, feito.stderr

    def test_the_tree_passes_and_each_probe_fails_it(self):
        codigo, saida = self.camadas()
        self.assertEqual(codigo, 0, saida)
        for oque, arquivo, texto, contado in SONDAS:
            with self.subTest(oque):
                antes = (self.raiz / arquivo).read_text() if (self.raiz / arquivo).exists() else None
                linha = len(antes.splitlines()) + 1 if antes else 1
                self.escreve(arquivo, texto, acrescenta=True)
                if contado:
                    self.git("add", arquivo)
                codigo, saida = self.camadas()
                self.assertEqual(codigo, 1, saida)
                self.assertIn(f"{arquivo}:{linha}: ", saida)
                self.assertIn("1 include(s) against the layer order", saida)
                # Without the probe the tree passes again.
                if antes is None:
                    (self.raiz / arquivo).unlink()
                else:
                    self.escreve(arquivo, antes)
                self.git("add", "-A")
                codigo, saida = self.camadas()
                self.assertEqual(codigo, 0, saida)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        LAYERS = Path(sys.argv.pop(1)).resolve()
    unittest.main()
