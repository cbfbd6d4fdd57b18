// A piece of text as a reference-counted object, so it can be attached to a
// node as its user object (the scene reader keeps each sprite's frame name so).
#pragma once

#include <string>
#include <utility>

#include "stage/base/Ref.h"

namespace stage {

class TextRef : public Ref {
public:
    explicit TextRef(std::string text) : text(std::move(text)) {}

    static RefPtr<TextRef> create(std::string text) { return makeRef<TextRef>(std::move(text)); }

    const std::string& getText() const { return text; }
    void setText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

}  // namespace stage
