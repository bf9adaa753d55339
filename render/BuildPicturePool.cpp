#include "BuildPicturePool.h"

#include "GDImage.h"

#include <algorithm>

CBuildPicturePool& CBuildPicturePool::Shared()
{
    static CBuildPicturePool pool;
    return pool;
}

CBuildPicturePool::CBuildPicturePool() = default;

CBuildPicturePool::~CBuildPicturePool() = default;

std::unique_ptr<CGDImage> CBuildPicturePool::Take(int width, int height, int color)
{
    std::unique_ptr<CGDImage> kept;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        const auto found = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const auto& picture) {
            return picture->GetWidth() == width && picture->GetHeight() == height;
        });
        if (found != m_pictures.end()) {
            kept = std::move(*found);
            m_pictures.erase(found);
        }
        ++m_takes;
    }
    // Filled outside the lock: another build may take its pictures meanwhile.
    return CGDImage::Reuse(std::move(kept), width, height, color);
}

void CBuildPicturePool::Give(std::unique_ptr<CGDImage> picture)
{
    // A picture of its size alone holds nothing worth keeping.
    if (!picture || !picture->HasImage() || picture->IsSizeOnly())
        return;
    // A kept picture holds no memory until the next build refills it.
    picture->DiscardPixels();
    Keep(std::move(picture), nullptr);
}

bool CBuildPicturePool::Keep(std::unique_ptr<CGDImage> picture, const std::uint64_t* takesSeen)
{
    // The dropped picture's memory goes back after the lock is released.
    std::unique_ptr<CGDImage> dropped;
    std::lock_guard<std::mutex> hold(m_lock);
    if (takesSeen && *takesSeen != m_takes) {
        dropped = std::move(picture);
        return false;
    }
    m_pictures.push_back(std::move(picture));
    if (m_pictures.size() > kMaxPictures) {
        dropped = std::move(m_pictures.front());
        m_pictures.pop_front();
    }
    return true;
}

void CBuildPicturePool::FillAhead(const std::vector<SImageSize>& sizes, const std::atomic<bool>& stop)
{
    std::vector<SImageSize> missing;
    std::uint64_t takesSeen = 0;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        takesSeen = m_takes;
        std::vector<const CGDImage*> counted;
        for (const SImageSize& size : sizes) {
            const auto found = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const auto& picture) {
                return picture->GetWidth() == size.cx && picture->GetHeight() == size.cy
                    && std::find(counted.begin(), counted.end(), picture.get()) == counted.end();
            });
            if (found != m_pictures.end())
                counted.push_back(found->get());
            else
                missing.push_back(size);
        }
    }
    for (const SImageSize& size : missing) {
        if (stop)
            return;
        auto picture = std::make_unique<CGDImage>(size.cx, size.cy);
        if (!picture->HasImage())
            continue;
        // Kept with its memory, unlike a retired picture. Once a build has
        // begun taking, it has made what the pool lacked itself: a picture
        // made now would only hold memory.
        picture->FillAll(0);
        if (!Keep(std::move(picture), &takesSeen))
            return;
    }
}

void CBuildPicturePool::DiscardKept()
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (const auto& picture : m_pictures)
        picture->DiscardPixels();
}

int CBuildPicturePool::GetSize()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<int>(m_pictures.size());
}
